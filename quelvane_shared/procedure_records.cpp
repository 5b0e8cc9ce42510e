/*
 * Stores an answer's raw data in the record and hands back the stored copy.
 */
#include "quelvane_shared/procedure_records.h"

const Json &PResponse::keep(const Json &data)
{
    setData(data.is_null() ? Json::object() : data);
    return this->data();
}

const Json &PResponse::keepObject(const Json &data)
{
    // Checked first, so that refused data is never stored.
    json_reader::requireObject(data, "data");
    return keep(data);
}
