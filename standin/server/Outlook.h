// A stand-in for Outlook: an in-process COM server that serves a described profile and watches how it is used.
#pragma once

#include "server/Profile.h"

#include <optional>
#include <string>
#include <vector>

namespace standin
{

// It is its own class factory, and has to outlive every object that it hands out.
class Outlook final : public IClassFactory
{
public:
    Outlook() = default;
    Outlook(const Outlook&) = delete;
    ~Outlook();

    // Has "Outlook.Application" resolve to this object, in this process alone and for as long as it lives. Nothing is
    // written to the registry, so an installed Outlook is not disturbed; the ProgID has to be there already.
    void Register();

    // Answers the store's top-level folder.
    Folder& AddStore(std::string name) { return root.AddFolder(std::move(name)); }

    Folder root{"", Kind::Mail, nullptr};

    // Failures to order.
    bool refusesToStart = false;
    std::map<std::string, Failure, std::less<>> failingMembers; // by full name, such as "NameSpace.Logon"
    int failingInvocation = 0;                                  // fails when `invocations` reaches it
    Failure invocationFailure = Failure::Error;

    // Called with each member's full name before it answers, to change the profile under a reader.
    std::function<void(const std::string&)> onInvoke;

    // What it has seen.
    int invocations = 0;
    int liveObjects = 0;
    bool keepsLog = true;
    std::vector<std::string> log; // such as `Items.Item(1)` and `MailItem.Subject = "x"`
    std::vector<std::string> writes;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override;
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

private:
    std::optional<DWORD> m_registration;
};

} // namespace standin
