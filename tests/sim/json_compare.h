#pragma once

// Lets QCOMPARE take JSON values and print them when they differ. qfloat16 must be
// complete first: JSON converts to anything, and the test library's qfloat16 overload is
// weighed too.
#include <QtCore/qfloat16.h>
#include <QtCore/qbytearray.h>

#include "quelvane_models/json_reader.h"

namespace nlohmann {
inline char *toString(const ordered_json &json) { return qstrdup(json.dump().c_str()); }
}  // namespace nlohmann

#include <string>
#include <vector>

namespace std {
// Lists of texts print as JSON arrays when they differ.
inline char *toString(const vector<string> &texts) { return qstrdup(nlohmann::ordered_json(texts).dump().c_str()); }
}  // namespace std
