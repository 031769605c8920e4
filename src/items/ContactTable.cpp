#include "items/ContactTable.h"

namespace quarnisk
{
namespace
{

CString GenderText(long value)
{
    return CodedText(value, {{0, IDS_GENDER_UNSPECIFIED}, {1, IDS_GENDER_FEMALE}, {2, IDS_GENDER_MALE}});
}

CString MailingAddressText(long value)
{
    return CodedText(value,
                     {{0, IDS_MAILING_NONE}, {1, IDS_MAILING_HOME}, {2, IDS_MAILING_BUSINESS}, {3, IDS_MAILING_OTHER}});
}

constexpr auto s_ContactFields = MakeFieldTable<ContactItem>({
    MultiValued<&ContactItem::GetChildren>(IDS_CHILDREN),
    MultiValued<&ContactItem::GetCategories>(IDS_CONTACT_CATEGORIES),
    Memo<&ContactItem::GetBody>(IDS_CONTACT_NOTES),
    Text<&ContactItem::GetAccount>(IDS_ACCOUNT),
    Date<&ContactItem::GetAnniversary>(IDS_ANNIVERSARY),
    Text<&ContactItem::GetAssistantName>(IDS_ASSISTANT_NAME),
    Text<&ContactItem::GetAssistantTelephoneNumber>(IDS_ASSISTANT_PHONE),
    Date<&ContactItem::GetBirthday>(IDS_BIRTHDAY),
    Text<&ContactItem::GetBusiness2TelephoneNumber>(IDS_BUSINESS_2_PHONE),
    Text<&ContactItem::GetBusinessAddress>(IDS_BUSINESS_ADDRESS),
    Text<&ContactItem::GetBusinessAddressCity>(IDS_BUSINESS_ADDRESS_CITY),
    Text<&ContactItem::GetBusinessAddressCountry>(IDS_BUSINESS_ADDRESS_COUNTRY),
    Text<&ContactItem::GetBusinessAddressPostalCode>(IDS_BUSINESS_ADDRESS_POSTAL_CODE),
    Text<&ContactItem::GetBusinessAddressPostOfficeBox>(IDS_BUSINESS_ADDRESS_PO_BOX),
    Text<&ContactItem::GetBusinessAddressState>(IDS_BUSINESS_ADDRESS_STATE),
    Text<&ContactItem::GetBusinessAddressStreet>(IDS_BUSINESS_ADDRESS_STREET),
    Text<&ContactItem::GetBusinessFaxNumber>(IDS_BUSINESS_FAX),
    Text<&ContactItem::GetBusinessHomePage>(IDS_BUSINESS_HOME_PAGE),
    Text<&ContactItem::GetBusinessTelephoneNumber>(IDS_BUSINESS_PHONE),
    Text<&ContactItem::GetCallbackTelephoneNumber>(IDS_CALLBACK),
    Text<&ContactItem::GetCarTelephoneNumber>(IDS_CAR_PHONE),
    // Not the bare company name; saved reports rely on it.
    Text<&ContactItem::GetCompanyAndFullName>(IDS_COMPANY),
    Text<&ContactItem::GetCompanyMainTelephoneNumber>(IDS_COMPANY_MAIN_PHONE),
    Text<&ContactItem::GetCompanyName>(IDS_COMPANY_NAME),
    Text<&ContactItem::GetComputerNetworkName>(IDS_COMPUTER_NETWORK_NAME),
    Text<&ContactItem::GetCustomerID>(IDS_CUSTOMER_ID),
    Text<&ContactItem::GetDepartment>(IDS_DEPARTMENT),
    Text<&ContactItem::GetEmail1Address>(IDS_EMAIL),
    Text<&ContactItem::GetEmail1AddressType>(IDS_EMAIL_ADDRESS_TYPE),
    Text<&ContactItem::GetEmail1DisplayName>(IDS_EMAIL_DISPLAY_NAME),
    Text<&ContactItem::GetEmail1EntryID>(IDS_EMAIL_ENTRY_ID),
    Text<&ContactItem::GetEmail2Address>(IDS_EMAIL_2),
    Text<&ContactItem::GetEmail2AddressType>(IDS_EMAIL_2_ADDRESS_TYPE),
    Text<&ContactItem::GetEmail2DisplayName>(IDS_EMAIL_2_DISPLAY_NAME),
    Text<&ContactItem::GetEmail2EntryID>(IDS_EMAIL_2_ENTRY_ID),
    Text<&ContactItem::GetEmail3Address>(IDS_EMAIL_3),
    Text<&ContactItem::GetEmail3AddressType>(IDS_EMAIL_3_ADDRESS_TYPE),
    Text<&ContactItem::GetEmail3DisplayName>(IDS_EMAIL_3_DISPLAY_NAME),
    Text<&ContactItem::GetEmail3EntryID>(IDS_EMAIL_3_ENTRY_ID),
    Text<&ContactItem::GetFileAs>(IDS_FILE_AS),
    Text<&ContactItem::GetFirstName>(IDS_FIRST_NAME),
    Text<&ContactItem::GetFTPSite>(IDS_FTP_SITE),
    Text<&ContactItem::GetFullName>(IDS_FULL_NAME),
    Text<&ContactItem::GetFullNameAndCompany>(IDS_FULL_NAME_AND_COMPANY),
    Coded<&ContactItem::GetGender, GenderText>(IDS_GENDER, 12),
    Text<&ContactItem::GetGovernmentIDNumber>(IDS_GOVERNMENT_ID_NUMBER),
    Text<&ContactItem::GetHobby>(IDS_HOBBIES),
    Text<&ContactItem::GetHome2TelephoneNumber>(IDS_HOME_2_PHONE),
    Text<&ContactItem::GetHomeAddress>(IDS_HOME_ADDRESS),
    Text<&ContactItem::GetHomeAddressCity>(IDS_HOME_ADDRESS_CITY),
    Text<&ContactItem::GetHomeAddressCountry>(IDS_HOME_ADDRESS_COUNTRY),
    // The postal code, despite the caption; saved reports rely on it.
    Text<&ContactItem::GetHomeAddressPostalCode>(IDS_HOME_ADDRESS_PO_BOX),
    Text<&ContactItem::GetHomeAddressPostOfficeBox>(IDS_HOME_ADDRESS_POST_OFFICE_BOX),
    Text<&ContactItem::GetHomeAddressState>(IDS_HOME_ADDRESS_STATE),
    Text<&ContactItem::GetHomeAddressStreet>(IDS_HOME_ADDRESS_STREET),
    Text<&ContactItem::GetHomeFaxNumber>(IDS_HOME_FAX),
    Text<&ContactItem::GetHomeTelephoneNumber>(IDS_HOME_PHONE),
    Text<&ContactItem::GetInitials>(IDS_INITIALS),
    Text<&ContactItem::GetISDNNumber>(IDS_ISDN),
    Text<&ContactItem::GetJobTitle>(IDS_JOB_TITLE),
    YesNo<&ContactItem::GetJournal>(IDS_JOURNAL),
    Text<&ContactItem::GetLanguage>(IDS_LANGUAGE),
    Text<&ContactItem::GetLastName>(IDS_LAST_NAME),
    Text<&ContactItem::GetLastNameAndFirstName>(IDS_LAST_NAME_AND_FIRST_NAME),
    Text<&ContactItem::GetManagerName>(IDS_MANAGER_NAME),
    Text<&ContactItem::GetMiddleName>(IDS_MIDDLE_NAME),
    Text<&ContactItem::GetMobileTelephoneNumber>(IDS_MOBILE_PHONE),
    Text<&ContactItem::GetNickName>(IDS_NICKNAME),
    Text<&ContactItem::GetOfficeLocation>(IDS_OFFICE_LOCATION),
    Text<&ContactItem::GetOrganizationalIDNumber>(IDS_ORGANIZATIONAL_ID_NUMBER),
    Text<&ContactItem::GetOtherAddress>(IDS_OTHER_ADDRESS),
    Text<&ContactItem::GetOtherAddressCity>(IDS_OTHER_ADDRESS_CITY),
    Text<&ContactItem::GetOtherAddressCountry>(IDS_OTHER_ADDRESS_COUNTRY),
    Text<&ContactItem::GetOtherAddressPostalCode>(IDS_OTHER_ADDRESS_POSTAL_CODE),
    Text<&ContactItem::GetOtherAddressPostOfficeBox>(IDS_OTHER_ADDRESS_PO_BOX),
    Text<&ContactItem::GetOtherAddressState>(IDS_OTHER_ADDRESS_STATE),
    Text<&ContactItem::GetOtherAddressStreet>(IDS_OTHER_ADDRESS_STREET),
    Text<&ContactItem::GetOtherFaxNumber>(IDS_OTHER_FAX),
    Text<&ContactItem::GetOtherTelephoneNumber>(IDS_OTHER_PHONE),
    Text<&ContactItem::GetPagerNumber>(IDS_PAGER),
    Text<&ContactItem::GetPersonalHomePage>(IDS_PERSONAL_HOME_PAGE),
    Text<&ContactItem::GetPrimaryTelephoneNumber>(IDS_PRIMARY_PHONE),
    Text<&ContactItem::GetProfession>(IDS_PROFESSION),
    Text<&ContactItem::GetRadioTelephoneNumber>(IDS_RADIO_PHONE),
    Text<&ContactItem::GetReferredBy>(IDS_REFERRED_BY),
    Coded<&ContactItem::GetSelectedMailingAddress, MailingAddressText>(IDS_MAILING_ADDRESS, 9),
    Text<&ContactItem::GetSpouse>(IDS_SPOUSE),
    Text<&ContactItem::GetSuffix>(IDS_SUFFIX),
    Text<&ContactItem::GetTelexNumber>(IDS_TELEX),
    Text<&ContactItem::GetTitle>(IDS_TITLE),
    Text<&ContactItem::GetTTYTDDTelephoneNumber>(IDS_TTY_TDD_PHONE),
    Text<&ContactItem::GetUser1>(IDS_USER_FIELD_1),
    Text<&ContactItem::GetUser2>(IDS_USER_FIELD_2),
    Text<&ContactItem::GetUser3>(IDS_USER_FIELD_3),
    Text<&ContactItem::GetUser4>(IDS_USER_FIELD_4),
    Text<&ContactItem::GetUserCertificate>(IDS_USER_CERTIFICATE),
    Text<&ContactItem::GetWebPage>(IDS_WEB_PAGE),
    Text<&ContactItem::GetYomiCompanyName>(IDS_YOMI_COMPANY_NAME),
    Text<&ContactItem::GetYomiFirstName>(IDS_YOMI_FIRST_NAME),
    Text<&ContactItem::GetYomiLastName>(IDS_YOMI_LAST_NAME),
});

} // namespace

CContactReader::CContactReader() : CModuleReader(s_ContactFields) {}

} // namespace quarnisk
