/*
 * Tests reading the version file fetched from a server and acting on it. ParseVersionInfo takes a
 * version number, a contact and a link from the first three lines of the bytes. IsWebAddress
 * decides which links count as web addresses. The remaining functions keep the result in the
 * settings file, decide whether a check is due and choose the address the offer opens. Each
 * settings case uses its own file in a fresh temporary folder, so no state passes between cases.
 */
#include "files/version_info.h"

#include <gtest/gtest.h>

#include "files/disk.h"
#include "tests/files/temp_folder.h"

namespace tervana {
namespace {

using testing::TempFolder;

TEST(VersionInfo, ReadsTheFirstThreeLinesOfTheDownloadedFile) {
    struct Case {
        const char* bytes;
        const char *version, *mail, *link;
    } cases[] = {
        {"3.1\nbiuro@molvik.example\nhttps://molvik.example/i\n", "3.1", "biuro@molvik.example",
         "https://molvik.example/i"},
        // A comma becomes a point; CR LF, blanks around, a byte-order mark and lines beyond
        // the third are dropped.
        {"\xEF\xBB\xBF 3,25 \r\nkontakt\r\nhttps://x.example/a\r\nreszta\r\n", "3.25", "kontakt",
         "https://x.example/a"},
        // Lines 2 and 3 missing, no line end at all.
        {"4", "4", "", ""},
        // Polish letters in UTF-8 and in Windows-1250.
        {"3.0\nDział wsparcia\n", "3.0", "Dział wsparcia", ""},
        {"3.0\nDzia\xB3 wsparcia\n", "3.0", "Dział wsparcia", ""},
    };
    for (const Case& c : cases) {
        const std::optional<VersionInfo> info = ParseVersionInfo(c.bytes);
        // Missing second or third lines give empty strings, not a refusal.
        ASSERT_TRUE(info) << c.bytes;
        EXPECT_EQ(info->version, c.version);
        EXPECT_EQ(info->mail, c.mail);
        EXPECT_EQ(info->link, c.link);
    }
}

TEST(VersionInfo, AFileWhoseFirstLineIsNoNumberIsRefused) {
    // Each of these first lines is refused: empty, blank, markup, a number with two separators,
    // words before the number, a lone byte-order mark and a control byte.
    for (const char* bytes :
         {"", "\n3.1\n", "<html><body>Proxy error</body></html>\n", "3.1.2\n", "wersja 3.1\n",
          "3,1,2\n", "\xEF\xBB\xBF", "3.1\x01\n", "00000000000000003.1\n"})
        EXPECT_FALSE(ParseVersionInfo(bytes)) << bytes;
}

// What the server says is kept in setup.ini only as one printable line of a sensible length;
// anything else is taken as empty, so no answer can make the file one the program cannot
// read back.
TEST(VersionInfo, TheContactAndTheLinkAreTakenOnlyAsOneShortPrintableLine) {
    // The mail limit counts characters, not bytes.
    const std::string longest(kMaxMailCharacters, 'x');
    std::string polish;  // 200 Polish letters are 400 bytes and still 200 characters
    for (std::size_t i = 0; i < kMaxMailCharacters; ++i)
        polish += "\xC4\x85";
    struct Case {
        std::string mail, link;
        const char *mailTaken, *linkTaken;
    } cases[] = {
        {"biuro@molvik.example", "https://molvik.example/i", "biuro@molvik.example",
         "https://molvik.example/i"},
        {std::string(65531, 'x'), "https://molvik.example/i", "", "https://molvik.example/i"},
        {longest, "", longest.c_str(), ""},
        {longest + "x", "", "", ""},
        {polish, "", polish.c_str(), ""},
        {"a\tb", "http://-x/", "", ""},
        {"a\rb", "https://molvik.example/" + std::string(kMaxLinkCharacters, 'a'), "", ""},
        {"Dzia\xC5\x82\xC2\x85", "javascript:alert(1)", "", ""},     // U+0085, a line break
        {"Dzia\xE2\x80\xA8", "https://molvik.example/a b", "", ""},  // U+2028
    };
    for (const Case& c : cases) {
        const std::optional<VersionInfo> info =
            ParseVersionInfo("99.0\n" + c.mail + "\n" + c.link + "\n");
        ASSERT_TRUE(info) << c.mail.substr(0, 20);
        // A contact over the limit, or one holding a tab, CR or a Unicode line break, is taken as
        // empty rather than cut short.
        EXPECT_EQ(info->mail, c.mailTaken) << c.mail.substr(0, 20);
        // A link is kept only when it is a web address within kMaxLinkCharacters; a space or a
        // non-web scheme empties it.
        EXPECT_EQ(info->link, c.linkTaken) << c.link.substr(0, 40);
    }
}

TEST(VersionInfo, AWebAddressNeedsAHost) {
    // A web address needs an http or https scheme in any letter case and a host. Host labels may
    // not start or end with a hyphen or be empty. Hosts must be ASCII, with no underscore and no
    // user part. A port must be digits between 1 and 65535, and an IPv6 host must close its
    // bracket.
    const std::pair<const char*, bool> cases[] = {
        {"https://molvik.example/tervana-3.1", true},
        {"HTTP://molvik.example/t", true},
        {"http://127.0.0.1:8080/wersja.txt", true},
        {"https://[::1]:443/w", true},
        {"https://[::1]/w", true},
        {"https://molvik.example", true},
        {"https://molvik.example?x=1#a", true},
        {"https://xn--d1acufc.example/", true},
        {"http://-x/", false},
        {"http://x-/", false},
        {"http://a..b/", false},
        {"http:///etc/passwd", false},
        {"https://:80/", false},
        {"https://molvik.example:0/", false},
        {"https://molvik.example:65536/", false},
        {"https://molvik.example:80x/", false},
        {"https://molvik.example@zly.example/", false},
        {"https://mólvik.example/", false},
        {"https://a_b.example/", false},
        {"https://[::1/", false},
        {"ftp://molvik.example/", false},
    };
    for (auto [text, web] : cases)
        EXPECT_EQ(IsWebAddress(text), web) << text;
}

TEST(VersionInfo, IsStoredUnderVMailAndLinkKeepingTheOtherKeys) {
    TempFolder dir;
    const SettingsFile f(dir / "setup.ini");
    f.WriteString(settings::kSection, settings::kDate, "12.12.2026");
    // V, MAIL and LINK are appended after the existing DATE key, which is kept.
    StoreVersionInfo(f, {"3.1", "biuro", "https://molvik.example/i"});
    EXPECT_EQ(ReadFileBytes(f.path()),
              "[USTAWIENIA]\r\nDATE=12.12.2026\r\nV=3.1\r\nMAIL=biuro\r\n"
              "LINK=https://molvik.example/i\r\n");
    // With V stored at 3.1 the function reports a newer version.
    EXPECT_TRUE(NewerVersionAvailable(f));
}

// A check is due only when VERSION_URL is not blank and the stored DATE differs from the date
// passed in; a missing DATE counts as another day, and a URL of a single space counts as none.
TEST(VersionInfo, TheCheckIsDueOnlyWithAnAddressAndOnAnotherDay) {
    struct Case {
        const char* ini;
        bool due;
    } cases[] = {
        {"", false},
        {"[USTAWIENIA]\r\nDATE=12.12.2026\r\n", false},
        {"[USTAWIENIA]\r\nVERSION_URL= \r\nDATE=11.12.2026\r\n", false},
        {"[USTAWIENIA]\r\nVERSION_URL=http://127.0.0.1/v.txt\r\n", true},
        {"[USTAWIENIA]\r\nVERSION_URL=http://127.0.0.1/v.txt\r\nDATE=11.12.2026\r\n", true},
        {"[USTAWIENIA]\r\nVERSION_URL=http://127.0.0.1/v.txt\r\nDATE=12.12.2026\r\n", false},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        testing::WriteText(dir / "setup.ini", c.ini);
        EXPECT_EQ(VersionCheckDue(SettingsFile(dir / "setup.ini"), "12.12.2026"), c.due) << c.ini;
    }
}

// The stored LINK is opened only when it is a web address. Otherwise, and when the file holds no
// LINK at all, the default installer link is used.
TEST(VersionInfo, TheOfferOpensOnlyAWebAddressFromTheFile) {
    struct Case {
        const char* link;
        const char* opened;
    } cases[] = {
        {"https://molvik.example/tervana-3.1", "https://molvik.example/tervana-3.1"},
        {"HTTP://molvik.example/t", "HTTP://molvik.example/t"},
        {"file:///usr/bin/xterm", settings::kDefaultInstallerLink},
        {"/usr/bin/xterm", settings::kDefaultInstallerLink},
        {"javascript:alert(1)", settings::kDefaultInstallerLink},
        {"https://", settings::kDefaultInstallerLink},
        {"https://a.example/x y", settings::kDefaultInstallerLink},
        {"", settings::kDefaultInstallerLink},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const SettingsFile f(dir / "setup.ini");
        f.WriteString(settings::kSection, settings::kLink, c.link);
        EXPECT_EQ(InstallerAddress(f), c.opened) << c.link;
    }
    TempFolder dir;
    EXPECT_EQ(InstallerAddress(SettingsFile(dir / "setup.ini")), settings::kDefaultInstallerLink);
}

}  // namespace
}  // namespace tervana
