#!/usr/bin/env bash
# The client's layers depend one way: the widget kit (components/) knows no holder, screen or
# application code, and the link to the service (rpc_client/) knows nothing of the client above it.
# The command line (quelvane_cli/) stands on the link alone, and nothing includes it.
set -euo pipefail
app="$1/quelvane_app"
cli="$1/quelvane_cli"
status=0
if grep -rnE '#include "quelvane_app/(providers|screens|application|main_app|utils)/' "$app/components"; then
  echo "the kit above includes code of the layers over it" >&2
  status=1
fi
if grep -rnE '#include "quelvane_app/' "$app/rpc_client" | grep -v '#include "quelvane_app/rpc_client/'; then
  echo "the link to the service above includes code of the client over it" >&2
  status=1
fi
if grep -rnE '#include <(QtWidgets/|QtGui/)?(QWidget|QApplication|QGuiApplication|QDesktopServices|QPainter|QColor)>' "$app/rpc_client"; then
  echo "the link to the service above uses the window side" >&2
  status=1
fi
if grep -rnE '#include "quelvane_app/' "$cli" | grep -v '#include "quelvane_app/rpc_client/'; then
  echo "the command line above includes code of the window side" >&2
  status=1
fi
if grep -rnE '#include <(Qt(Widgets|Gui)/)?(Q[A-Za-z]*(Widget|Window|Application|Painter|Pixmap|Image|Font|Color|Icon)|QDesktopServices|QClipboard)>' "$cli" |
   grep -vE '<QCoreApplication>'; then
  echo "the command line above uses Qt's window side" >&2
  status=1
fi
for layer in quelvane_config quelvane_i18n quelvane_runtime quelvane_models quelvane_shared quelvane_app quelvaned_sim; do
  if grep -rnE '#include "quelvane_cli/' "$1/$layer"; then
    echo "the code above includes the command line, which nothing may" >&2
    status=1
  fi
done
exit $status
