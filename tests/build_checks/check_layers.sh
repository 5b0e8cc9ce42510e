#!/usr/bin/env bash
# The client's layers depend one way: the widget kit (components/) knows no holder, screen or
# application code, and the link to the service (rpc_client/) knows nothing of the client above it.
set -euo pipefail
app="$1/quelvane_app"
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
exit $status
