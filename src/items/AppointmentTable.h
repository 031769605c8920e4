// The table over a folder of appointments.
#pragma once

#include "items/ItemTable.h"
#include "outlook/AppointmentItem.h"

namespace quarnisk
{

using CAppointmentFieldDef = CModuleFieldDef<AppointmentItem>;
using CAppointmentRecord = CModuleRecord<CAppointmentFieldDef>;

class CAppointmentReader final : public CModuleReader<CAppointmentRecord>
{
public:
    CAppointmentReader();
};

} // namespace quarnisk
