#include "quelvane_models/model_texts.h"

namespace model_texts {

std::string automatic()
{
    return "Automatic";
}
std::string pu1()
{
    return "Pu1";
}
std::string pu2()
{
    return "Pu2";
}
std::string slave()
{
    return "Slave";
}
std::string master()
{
    return "Master";
}
std::string holonode()
{
    return "Holonode";
}

} // namespace model_texts
