#pragma once

#include <cstddef>
#include <string>

namespace zelbor::cli::wording {

// The command line's own texts; those it shares with the windows are worded below it, in db and
// exchange, and reach it as error messages.

inline constexpr char kOutputFailure[] = "Cannot write to standard output.";
inline constexpr char kStandardInputUnreadable[] = "Cannot read the standard input.";
inline constexpr char kWriteWithoutBackupHint[] = "Give --no-backup to write without a backup.";
inline constexpr char kLaterStepFailed[] =
    "The file was written; only this later step failed. Running the command again would apply it "
    "a second time.";
// Follows the sentence on what an import left when a team changed while it was checked.
inline constexpr char kImportAgain[] = "Run the import again.";
inline constexpr char kByteOrderMarkCsvOnly[] = "--bom applies to CSV only.";
inline constexpr char kXlsxNeedsOutput[] = "xlsx needs --output FILE.";

std::string unexpectedError(const std::string& what);
std::string noBackupsYet(const std::string& database, const std::string& folder);

// Import.
std::string formatNotTold(const std::string& formats, const std::string& input);
std::string cannotImport(const std::string& input, const std::string& lacking);
std::string readAs(const std::string& input, bool standardInput, const std::string& reading);
std::string notCarried(const std::string& input, std::size_t count);
std::string invalidCells(std::size_t count, const std::string& input);
std::string importSummary(std::size_t fields, std::size_t players, std::size_t teams, bool dryRun);

// Show.
std::string slotNotLoaded(int team, int playerCount, int slot, bool emptySlot);

}  // namespace zelbor::cli::wording
