// The backup taken before each of the editor's writes, and the choice to write without one.
#include "db/backups.h"
#include "db/text_codec.h"
#include "editor.h"
#include "messages.h"

namespace zelbor::editor {

// Runs `write` once with a backup policy. If taking the backup failed, it runs again without a
// backup, but only when the user agrees. After a successful write with backups available, old
// backups of the database are pruned.
db::WriteOutcome Editor::writeBackedUp(db::BackupOperation operation, const WriteStep& write,
                                       std::string subject) {
  const db::Path& path = database_->databasePath();
  // Without a backup-folder provider the folder result is an error, so the write below is handed a
  // policy that reports a failed backup instead of being skipped.
  db::Result<db::BackupFolder> folder =
      environment_.backupFolder
          ? environment_.backupFolder()
          : db::FileError{"", std::string(messages::kNoBackupsFolder)};
  std::optional<db::Backups> backups;
  if (folder) backups.emplace(fileSystem_, std::move(folder).value());
  db::WriteOutcome outcome =
      write(backups ? backups->before(path, backupRun_, operation, std::move(subject))
                    : db::WritePolicy::failedBackup(folder.error()));
  // Answering No returns the backup failure as it stands; Yes repeats the write with explicit
  // consent to go without a backup.
  if (outcome.failure == db::WriteFailure::BackupFailed) {
    const std::string question = messages::writeWithoutBackupQuestion(outcome.error->message);
    if (prompts_.askYesNoDefaultNo(question) == Answer::No) return outcome;
    return write(db::WritePolicy(db::NoBackupConsent()));
  }
  if (outcome.ok() && backups) {
    // A pruning failure only warns: the write has already succeeded and its outcome is still
    // returned.
    if (const db::Result<void> pruned = backups->prune(path); !pruned) {
      prompts_.tell(messages::oldBackupsKept(path.utf8(), pruned.error().message),
                    MessageIcon::Warning);
    }
  }
  return outcome;
}

// Names, for the backup's subject, the players whose encoded records differ from the team as last
// saved, plus any beyond the saved list; three players with only the second changed give "team
// <label>: <second's name>".
std::string Editor::savedPlayers(const std::vector<db::PlayerRecord>& players) const {
  std::string names;
  const std::vector<db::PlayerRecord>& saved = team_.savedPlayers();
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i < saved.size() &&
        db::encodePlayerRecord(players[i]) == db::encodePlayerRecord(saved[i])) {
      continue;
    }
    names += (names.empty() ? "" : ", ") + db::decodeUpToNul(players[i].realName);
  }
  return "team " + teamLabel(team_.team()) + (names.empty() ? "" : ": " + names);
}

}  // namespace zelbor::editor
