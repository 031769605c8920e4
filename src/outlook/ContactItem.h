// An item of a contacts folder.
#pragma once

#include "outlook/OutlookItem.h"
#include "outlook/StringArray.h"

namespace quarnisk
{

class ContactItem : public OutlookItem
{
public:
    using OutlookItem::OutlookItem;

    CString GetAccount() const { return Get<CString>(0x3a00); }
    void SetAccount(LPCSTR text) const { Put(0x3a00, text); }
    DATE GetAnniversary() const { return Get<DATE>(0x3a41); }
    void SetAnniversary(DATE date) const { Put(0x3a41, date); }
    CString GetAssistantName() const { return Get<CString>(0x3a30); }
    void SetAssistantName(LPCSTR text) const { Put(0x3a30, text); }
    CString GetAssistantTelephoneNumber() const { return Get<CString>(0x3a2e); }
    void SetAssistantTelephoneNumber(LPCSTR text) const { Put(0x3a2e, text); }
    DATE GetBirthday() const { return Get<DATE>(0x3a42); }
    void SetBirthday(DATE date) const { Put(0x3a42, date); }
    CString GetBusiness2TelephoneNumber() const { return Get<CString>(0x3a1b); }
    void SetBusiness2TelephoneNumber(LPCSTR text) const { Put(0x3a1b, text); }
    CString GetBusinessAddress() const { return Get<CString>(0x801b); }
    void SetBusinessAddress(LPCSTR text) const { Put(0x801b, text); }
    CString GetBusinessAddressCity() const { return Get<CString>(0x8046); }
    void SetBusinessAddressCity(LPCSTR text) const { Put(0x8046, text); }
    CString GetBusinessAddressCountry() const { return Get<CString>(0x8049); }
    void SetBusinessAddressCountry(LPCSTR text) const { Put(0x8049, text); }
    CString GetBusinessAddressPostalCode() const { return Get<CString>(0x8048); }
    void SetBusinessAddressPostalCode(LPCSTR text) const { Put(0x8048, text); }
    CString GetBusinessAddressPostOfficeBox() const { return Get<CString>(0x804a); }
    void SetBusinessAddressPostOfficeBox(LPCSTR text) const { Put(0x804a, text); }
    CString GetBusinessAddressState() const { return Get<CString>(0x8047); }
    void SetBusinessAddressState(LPCSTR text) const { Put(0x8047, text); }
    CString GetBusinessAddressStreet() const { return Get<CString>(0x8045); }
    void SetBusinessAddressStreet(LPCSTR text) const { Put(0x8045, text); }
    CString GetBusinessFaxNumber() const { return Get<CString>(0x3a24); }
    void SetBusinessFaxNumber(LPCSTR text) const { Put(0x3a24, text); }
    CString GetBusinessHomePage() const { return Get<CString>(0x3a51); }
    void SetBusinessHomePage(LPCSTR text) const { Put(0x3a51, text); }
    CString GetBusinessTelephoneNumber() const { return Get<CString>(0x3a08); }
    void SetBusinessTelephoneNumber(LPCSTR text) const { Put(0x3a08, text); }
    CString GetCallbackTelephoneNumber() const { return Get<CString>(0x3a02); }
    void SetCallbackTelephoneNumber(LPCSTR text) const { Put(0x3a02, text); }
    CString GetCarTelephoneNumber() const { return Get<CString>(0x3a1e); }
    void SetCarTelephoneNumber(LPCSTR text) const { Put(0x3a1e, text); }
    CStringArray GetChildren() const { return StringsOf(Get<Variant>(0x3a58)); }
    CString GetCompanyAndFullName() const { return Get<CString>(0x8018); }
    CString GetCompanyMainTelephoneNumber() const { return Get<CString>(0x3a57); }
    void SetCompanyMainTelephoneNumber(LPCSTR text) const { Put(0x3a57, text); }
    CString GetCompanyName() const { return Get<CString>(0x3a16); }
    void SetCompanyName(LPCSTR text) const { Put(0x3a16, text); }
    CString GetComputerNetworkName() const { return Get<CString>(0x3a49); }
    void SetComputerNetworkName(LPCSTR text) const { Put(0x3a49, text); }
    CString GetCustomerID() const { return Get<CString>(0x3a4a); }
    void SetCustomerID(LPCSTR text) const { Put(0x3a4a, text); }
    CString GetDepartment() const { return Get<CString>(0x3a18); }
    void SetDepartment(LPCSTR text) const { Put(0x3a18, text); }
    CString GetEmail1Address() const { return Get<CString>(0x8083); }
    void SetEmail1Address(LPCSTR text) const { Put(0x8083, text); }
    CString GetEmail1AddressType() const { return Get<CString>(0x8082); }
    void SetEmail1AddressType(LPCSTR text) const { Put(0x8082, text); }
    CString GetEmail1DisplayName() const { return Get<CString>(0x8080); }
    CString GetEmail1EntryID() const { return Get<CString>(0x8085); }
    CString GetEmail2Address() const { return Get<CString>(0x8093); }
    void SetEmail2Address(LPCSTR text) const { Put(0x8093, text); }
    CString GetEmail2AddressType() const { return Get<CString>(0x8092); }
    void SetEmail2AddressType(LPCSTR text) const { Put(0x8092, text); }
    CString GetEmail2DisplayName() const { return Get<CString>(0x8090); }
    CString GetEmail2EntryID() const { return Get<CString>(0x8095); }
    CString GetEmail3Address() const { return Get<CString>(0x80a3); }
    void SetEmail3Address(LPCSTR text) const { Put(0x80a3, text); }
    CString GetEmail3AddressType() const { return Get<CString>(0x80a2); }
    void SetEmail3AddressType(LPCSTR text) const { Put(0x80a2, text); }
    CString GetEmail3DisplayName() const { return Get<CString>(0x80a0); }
    CString GetEmail3EntryID() const { return Get<CString>(0x80a5); }
    CString GetFileAs() const { return Get<CString>(0x8005); }
    void SetFileAs(LPCSTR text) const { Put(0x8005, text); }
    CString GetFirstName() const { return Get<CString>(0x3a06); }
    void SetFirstName(LPCSTR text) const { Put(0x3a06, text); }
    CString GetFTPSite() const { return Get<CString>(0x3a4c); }
    void SetFTPSite(LPCSTR text) const { Put(0x3a4c, text); }
    CString GetFullName() const { return Get<CString>(0x3001); }
    void SetFullName(LPCSTR text) const { Put(0x3001, text); }
    CString GetFullNameAndCompany() const { return Get<CString>(0x8019); }
    long GetGender() const { return Get<long>(0x3a4d); }
    void SetGender(long number) const { Put(0x3a4d, number); }
    CString GetGovernmentIDNumber() const { return Get<CString>(0x3a07); }
    void SetGovernmentIDNumber(LPCSTR text) const { Put(0x3a07, text); }
    CString GetHobby() const { return Get<CString>(0x3a43); }
    void SetHobby(LPCSTR text) const { Put(0x3a43, text); }
    CString GetHome2TelephoneNumber() const { return Get<CString>(0x3a2f); }
    void SetHome2TelephoneNumber(LPCSTR text) const { Put(0x3a2f, text); }
    CString GetHomeAddress() const { return Get<CString>(0x801a); }
    void SetHomeAddress(LPCSTR text) const { Put(0x801a, text); }
    CString GetHomeAddressCity() const { return Get<CString>(0x3a59); }
    void SetHomeAddressCity(LPCSTR text) const { Put(0x3a59, text); }
    CString GetHomeAddressCountry() const { return Get<CString>(0x3a5a); }
    void SetHomeAddressCountry(LPCSTR text) const { Put(0x3a5a, text); }
    CString GetHomeAddressPostalCode() const { return Get<CString>(0x3a5b); }
    void SetHomeAddressPostalCode(LPCSTR text) const { Put(0x3a5b, text); }
    CString GetHomeAddressPostOfficeBox() const { return Get<CString>(0x3a5e); }
    void SetHomeAddressPostOfficeBox(LPCSTR text) const { Put(0x3a5e, text); }
    CString GetHomeAddressState() const { return Get<CString>(0x3a5c); }
    void SetHomeAddressState(LPCSTR text) const { Put(0x3a5c, text); }
    CString GetHomeAddressStreet() const { return Get<CString>(0x3a5d); }
    void SetHomeAddressStreet(LPCSTR text) const { Put(0x3a5d, text); }
    CString GetHomeFaxNumber() const { return Get<CString>(0x3a25); }
    void SetHomeFaxNumber(LPCSTR text) const { Put(0x3a25, text); }
    CString GetHomeTelephoneNumber() const { return Get<CString>(0x3a09); }
    void SetHomeTelephoneNumber(LPCSTR text) const { Put(0x3a09, text); }
    CString GetInitials() const { return Get<CString>(0x3a0a); }
    void SetInitials(LPCSTR text) const { Put(0x3a0a, text); }
    CString GetISDNNumber() const { return Get<CString>(0x3a2d); }
    void SetISDNNumber(LPCSTR text) const { Put(0x3a2d, text); }
    CString GetJobTitle() const { return Get<CString>(0x3a17); }
    void SetJobTitle(LPCSTR text) const { Put(0x3a17, text); }
    bool GetJournal() const { return Get<bool>(0x8025); }
    void SetJournal(bool flag) const { Put(0x8025, flag); }
    CString GetLanguage() const { return Get<CString>(0x3a0c); }
    void SetLanguage(LPCSTR text) const { Put(0x3a0c, text); }
    CString GetLastName() const { return Get<CString>(0x3a11); }
    void SetLastName(LPCSTR text) const { Put(0x3a11, text); }
    CString GetLastNameAndFirstName() const { return Get<CString>(0x8017); }
    CString GetMailingAddress() const { return Get<CString>(0x3a15); }
    void SetMailingAddress(LPCSTR text) const { Put(0x3a15, text); }
    CString GetMailingAddressCity() const { return Get<CString>(0x3a27); }
    void SetMailingAddressCity(LPCSTR text) const { Put(0x3a27, text); }
    CString GetMailingAddressCountry() const { return Get<CString>(0x3a26); }
    void SetMailingAddressCountry(LPCSTR text) const { Put(0x3a26, text); }
    CString GetMailingAddressPostalCode() const { return Get<CString>(0x3a2a); }
    void SetMailingAddressPostalCode(LPCSTR text) const { Put(0x3a2a, text); }
    CString GetMailingAddressPostOfficeBox() const { return Get<CString>(0x3a2b); }
    void SetMailingAddressPostOfficeBox(LPCSTR text) const { Put(0x3a2b, text); }
    CString GetMailingAddressState() const { return Get<CString>(0x3a28); }
    void SetMailingAddressState(LPCSTR text) const { Put(0x3a28, text); }
    CString GetMailingAddressStreet() const { return Get<CString>(0x3a29); }
    void SetMailingAddressStreet(LPCSTR text) const { Put(0x3a29, text); }
    CString GetManagerName() const { return Get<CString>(0x3a4e); }
    void SetManagerName(LPCSTR text) const { Put(0x3a4e, text); }
    CString GetMiddleName() const { return Get<CString>(0x3a44); }
    void SetMiddleName(LPCSTR text) const { Put(0x3a44, text); }
    CString GetMobileTelephoneNumber() const { return Get<CString>(0x3a1c); }
    void SetMobileTelephoneNumber(LPCSTR text) const { Put(0x3a1c, text); }
    CString GetNickName() const { return Get<CString>(0x3a4f); }
    void SetNickName(LPCSTR text) const { Put(0x3a4f, text); }
    CString GetOfficeLocation() const { return Get<CString>(0x3a19); }
    void SetOfficeLocation(LPCSTR text) const { Put(0x3a19, text); }
    CString GetOrganizationalIDNumber() const { return Get<CString>(0x3a10); }
    void SetOrganizationalIDNumber(LPCSTR text) const { Put(0x3a10, text); }
    CString GetOtherAddress() const { return Get<CString>(0x801c); }
    void SetOtherAddress(LPCSTR text) const { Put(0x801c, text); }
    CString GetOtherAddressCity() const { return Get<CString>(0x3a5f); }
    void SetOtherAddressCity(LPCSTR text) const { Put(0x3a5f, text); }
    CString GetOtherAddressCountry() const { return Get<CString>(0x3a60); }
    void SetOtherAddressCountry(LPCSTR text) const { Put(0x3a60, text); }
    CString GetOtherAddressPostalCode() const { return Get<CString>(0x3a61); }
    void SetOtherAddressPostalCode(LPCSTR text) const { Put(0x3a61, text); }
    CString GetOtherAddressPostOfficeBox() const { return Get<CString>(0x3a64); }
    void SetOtherAddressPostOfficeBox(LPCSTR text) const { Put(0x3a64, text); }
    CString GetOtherAddressState() const { return Get<CString>(0x3a62); }
    void SetOtherAddressState(LPCSTR text) const { Put(0x3a62, text); }
    CString GetOtherAddressStreet() const { return Get<CString>(0x3a63); }
    void SetOtherAddressStreet(LPCSTR text) const { Put(0x3a63, text); }
    CString GetOtherFaxNumber() const { return Get<CString>(0x3a23); }
    void SetOtherFaxNumber(LPCSTR text) const { Put(0x3a23, text); }
    CString GetOtherTelephoneNumber() const { return Get<CString>(0x3a1f); }
    void SetOtherTelephoneNumber(LPCSTR text) const { Put(0x3a1f, text); }
    CString GetPagerNumber() const { return Get<CString>(0x3a21); }
    void SetPagerNumber(LPCSTR text) const { Put(0x3a21, text); }
    CString GetPersonalHomePage() const { return Get<CString>(0x3a50); }
    void SetPersonalHomePage(LPCSTR text) const { Put(0x3a50, text); }
    CString GetPrimaryTelephoneNumber() const { return Get<CString>(0x3a1a); }
    void SetPrimaryTelephoneNumber(LPCSTR text) const { Put(0x3a1a, text); }
    CString GetProfession() const { return Get<CString>(0x3a46); }
    void SetProfession(LPCSTR text) const { Put(0x3a46, text); }
    CString GetRadioTelephoneNumber() const { return Get<CString>(0x3a1d); }
    void SetRadioTelephoneNumber(LPCSTR text) const { Put(0x3a1d, text); }
    CString GetReferredBy() const { return Get<CString>(0x3a47); }
    void SetReferredBy(LPCSTR text) const { Put(0x3a47, text); }
    long GetSelectedMailingAddress() const { return Get<long>(0x8022); }
    void SetSelectedMailingAddress(long number) const { Put(0x8022, number); }
    CString GetSpouse() const { return Get<CString>(0x3a48); }
    void SetSpouse(LPCSTR text) const { Put(0x3a48, text); }
    CString GetSuffix() const { return Get<CString>(0x3a05); }
    void SetSuffix(LPCSTR text) const { Put(0x3a05, text); }
    CString GetTelexNumber() const { return Get<CString>(0x3a2c); }
    void SetTelexNumber(LPCSTR text) const { Put(0x3a2c, text); }
    CString GetTitle() const { return Get<CString>(0x3a45); }
    void SetTitle(LPCSTR text) const { Put(0x3a45, text); }
    CString GetTTYTDDTelephoneNumber() const { return Get<CString>(0x3a4b); }
    void SetTTYTDDTelephoneNumber(LPCSTR text) const { Put(0x3a4b, text); }
    CString GetUser1() const { return Get<CString>(0x804f); }
    void SetUser1(LPCSTR text) const { Put(0x804f, text); }
    CString GetUser2() const { return Get<CString>(0x8050); }
    void SetUser2(LPCSTR text) const { Put(0x8050, text); }
    CString GetUser3() const { return Get<CString>(0x8051); }
    void SetUser3(LPCSTR text) const { Put(0x8051, text); }
    CString GetUser4() const { return Get<CString>(0x8052); }
    void SetUser4(LPCSTR text) const { Put(0x8052, text); }
    CString GetUserCertificate() const { return Get<CString>(0x8016); }
    void SetUserCertificate(LPCSTR text) const { Put(0x8016, text); }
    CString GetWebPage() const { return Get<CString>(0x802b); }
    void SetWebPage(LPCSTR text) const { Put(0x802b, text); }
    CString GetYomiCompanyName() const { return Get<CString>(0x802e); }
    void SetYomiCompanyName(LPCSTR text) const { Put(0x802e, text); }
    CString GetYomiFirstName() const { return Get<CString>(0x802c); }
    void SetYomiFirstName(LPCSTR text) const { Put(0x802c, text); }
    CString GetYomiLastName() const { return Get<CString>(0x802d); }
    void SetYomiLastName(LPCSTR text) const { Put(0x802d, text); }
};

} // namespace quarnisk
