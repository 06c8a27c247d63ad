/*
 * Builds the command line's own messages from their parts, choosing singular or plural wording
 * from the counts, with exchange::counted phrasing the counted nouns. Each function only joins
 * text and returns it; none ends in a newline, which the callers add.
 */
#include "command_line_wording.h"

#include "exchange/text_output.h"

namespace zelbor::cli::wording {

using exchange::counted;

std::string unexpectedError(const std::string& what) {
  return "zelbor-db stopped on an unexpected error: " + what;
}

std::string noBackupsYet(const std::string& database, const std::string& folder) {
  return "No backups of \"" + database + "\" yet; they are kept in \"" + folder + "\".";
}

std::string formatNotTold(const std::string& formats, const std::string& input) {
  return "Give --format " + formats + ": the format of \"" + input +
         "\" cannot be told from its name.";
}

std::string cannotImport(const std::string& input, const std::string& lacking) {
  return "Cannot import \"" + input + "\": " + lacking + ".";
}

std::string readAs(const std::string& input, bool standardInput, const std::string& reading) {
  // Example: readAs("-", true, X) gives "The standard input: read as X."; with false the input's
  // name stands first.
  return (standardInput ? std::string("The standard input") : input) + ": read as " + reading + ".";
}

std::string notCarried(const std::string& input, std::size_t count) {
  // Example: count 1 gives "...: the 1 difference listed as beyond a patch (...) is not
  // imported."; count 3 gives "the 3 differences ... are not imported."
  return input + ": " +
         (count == 1 ? std::string("the 1 difference listed as beyond a patch")
                     : "the " + std::to_string(count) + " differences listed as beyond a patch") +
         " (team names, player counts, lineups, other bytes) " + (count == 1 ? "is" : "are") +
         " not imported.";
}

std::string invalidCells(std::size_t count, const std::string& input) {
  // Only the verb is chosen here; counted phrases the number of cells, so a count of 1 ends "...
  // of a.csv is invalid."
  return "Nothing was written: " + counted(count, "cell") + " of " + input +
         (count == 1 ? " is" : " are") + " invalid.";
}

std::string importSummary(std::size_t fields, std::size_t players, std::size_t teams, bool dryRun) {
  // dryRun only switches the ending from " changed." to " would change."
  return counted(fields, "field") + " of " + counted(players, "player") + " in " +
         counted(teams, "team") + (dryRun ? " would change" : " changed") + ".";
}

std::string slotNotLoaded(int team, int playerCount, int slot, bool emptySlot) {
  // emptySlot chooses the ending: a slot with no player, or one holding a player the game does not
  // load.
  return "Team " + std::to_string(team) + " has " + std::to_string(playerCount) +
         " loaded players; slot " + std::to_string(slot) +
         (emptySlot ? " holds none." : " holds a player the game does not load.");
}

}  // namespace zelbor::cli::wording
