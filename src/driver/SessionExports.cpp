// The exports that log on and off.
#include "quarnisk/exports.h"

#include "driver/Boundary.h"
#include "driver/Session.h"
#include "items/ItemTypes.h"
#include "platform/WaitCursor.h"
#include "resources/resource.h"
#include "ui/FolderDialog.h"

#include <memory>

namespace quarnisk
{
namespace
{

// Writes the user's choice into the record, so that the next logon with it need not ask. The record is written whole
// or not at all.
bool AskForFolder(const CSession& session, LogonInfo& info)
{
    const std::optional<ChosenFolder> chosen = ChooseFolder(session.GetApplication());
    if (!chosen)
        return false;

    WriteHostText(info.itemType, ItemTypeName(chosen->folder.GetDefaultItemType()));
    WriteHostText(info.folderPath, chosen->path);
    info.hostText[0] = '\0';
    info.hostWords[0] = info.hostWords[1] = 0;
    return true;
}

} // namespace

Status WINAPI SQLLogOnSQLServerVer16(LogonInfo* info, CSession** session, Unused, Unused, char* message)
{
    const WaitCursor wait;
    *session = nullptr;
    return Guarded(Status::LogonFailed, Status::Failed, [&] {
        auto fresh = std::make_unique<CSession>();
        const CSession::Connection connection = fresh->Connect();
        if (connection == CSession::Connection::NoOutlook)
            return FailWithMessage(IDS_OUTLOOK_NOT_INSTALLED, message);
        if (connection == CSession::Connection::Refused)
            return Status::LogonFailed;
        if (info->folderPath[0] == '\0' && !AskForFolder(*fresh, *info))
            return Status::LogonFailed;

        *session = fresh.release();
        return Status::Ok;
    });
}

Status WINAPI SQLLogOffSQLServer(CSession* session, Unused)
{
    return Guarded(Status::Failed, [&] {
        if (const std::unique_ptr<CSession> owned{session})
            owned->Disconnect();
        return Status::Ok;
    });
}

} // namespace quarnisk
