// The exports that hand out long texts and take them back.
#include "quarnisk/exports.h"

#include "driver/Boundary.h"
#include "driver/DataFile.h"
#include "framework/Unaligned.h"

namespace quarnisk
{

Status WINAPI SQLFetchMemoField(const char* text, char** copy, Unused)
{
    *copy = nullptr;
    return Guarded(Status::Failed, [&] {
        *copy = SafeStrDup(text).release();
        return Status::Ok;
    });
}

Status WINAPI SQLFreeMemoField(char** copy, Unused)
{
    return FreeTexts(copy, 1);
}

Status WINAPI SQLFetchPersistentMemoField(DataFileHandle* handle, const void* reference, char** text, Unused)
{
    *text = nullptr;
    return Guarded(Status::Failed, [&] {
        if (!handle || !handle->m_pSpool)
            return Status::Ok;

        const auto memo = LoadUnaligned<MemoReference>(reference);
        if (memo.tag != MemoReference::Tag)
            return Status::NotRecognized;
        *text = ReadMemoText(*handle->m_pSpool, memo).release();
        return Status::Ok;
    });
}

Status WINAPI SQLFreePersistentMemoField(Unused, char* const* text, Unused)
{
    delete[] * text;
    return Status::Ok;
}

} // namespace quarnisk
