// The daily version check's file side: what the downloaded version-information file says,
// where it is kept (V, MAIL, LINK of setup.ini) and whether the check is due today.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings.h"

namespace tervana {

// The first three lines of the version-information file: the newest version (a comma turned
// into a point), the contact text and the address of the newest installer.
struct VersionInfo {
    std::string version;
    std::string mail;
    std::string link;
};

// The longest values taken from the file, in characters.
inline constexpr std::size_t kMaxVersionCharacters = 16;
inline constexpr std::size_t kMaxMailCharacters = 200;
inline constexpr std::size_t kMaxLinkCharacters = 2000;

// Reads the downloaded bytes, UTF-8 or else Windows-1250, lines ending in LF or CR LF. Lines
// 2 and 3 may be missing (read as empty). NOTE: a file whose first line is no number (an
// error page of a proxy, a truncated download) gives nullopt and the check counts as failed,
// so that nothing of it overwrites the stored values.
// NOTE: the file comes from the network, and what it says is kept in setup.ini: a contact
// text that is not one printable line of at most kMaxMailCharacters, or a link that is no web
// address with a host (IsWebAddress), is taken as empty, and a version longer than
// kMaxVersionCharacters refuses the file, so that no answer can make the settings file one
// the program cannot read back.
std::optional<VersionInfo> ParseVersionInfo(std::string_view bytes);

// V, MAIL and LINK in one write. Throws FileError naming the file when it cannot be written.
void StoreVersionInfo(const SettingsFile& file, const VersionInfo& info);

// The address of the version-information file: VERSION_URL, empty when not set.
std::string VersionInfoAddress(const SettingsFile& file);

// Whether start-up runs the check: an address is set and DATE, written at every normal
// exit, differs from today's date text (so the check runs at the first start of each day).
bool VersionCheckDue(const SettingsFile& file, std::string_view today);

// LINK, the installer address the new-version offer opens. NOTE: the value comes from the
// downloaded file, and the desktop would open anything it names (a local program, a file);
// only a web address (http or https) is taken, anything else gives the built-in installer
// address.
std::string InstallerAddress(const SettingsFile& file);

// Whether a text is an http or https address with a host: a name of letters, digits and
// hyphens in dot-separated labels (neither first nor last a hyphen), an IPv4 or a bracketed
// IPv6 address, an optional port 1..65535, no user name, printable ASCII without blanks, at
// most kMaxLinkCharacters.
bool IsWebAddress(std::string_view text);

}  // namespace tervana
