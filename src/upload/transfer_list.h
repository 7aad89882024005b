#pragma once

#include <set>
#include <string>
#include <vector>

namespace orvan::upload {

struct TransferOutcome;

// How a transfer's result is taken over into the list once the worker has finished or stopped.
enum class SettleChoice {
    KeepUnsent, // ended by itself, or stopped with "resume later": the unsent pictures stay
    CancelEntirely, // stopped with "cancel entirely": the list and the album are given up
};

// The pictures chosen for the next upload, owned by the main frame. Keeps the entries in the order
// they were added, a membership set for quick tests (the thumbnail strip's transfer mark), the
// working copy of a running transfer and the album folder the service assigned to an unfinished
// transfer. Only the window thread touches it; a running worker has its own copy.
class TransferList {
public:
    static constexpr int kLimit = 100;

    // Reads the list file. A missing, truncated or garbage file keeps what could be read and
    // returns false; the membership set is rebuilt from the entries.
    bool Load(const std::string& path);
    // Writes a temporary file beside `path` and renames it into place, so a failed save leaves the
    // previous file intact.
    bool Save(const std::string& path) const;

    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& entries() const { return entries_; }
    bool IsMember(const std::string& path) const { return members_.count(path) != 0; }

    struct AddResult {
        bool accepted = false;
        int newPictures = 0; // candidates that were not yet members
        int members = 0; // members before the attempt
    };
    // Adds the candidates that are not yet members, in the given order, unless that would take the
    // list over the limit; then nothing changes and the caller shows limitMessage(result).
    AddResult Add(const std::vector<std::string>& candidates);
    static std::string limitMessage(const AddResult& refused);

    // Removes each path; the album folder is given up once the list is empty.
    void Remove(const std::vector<std::string>& paths);
    void Clear();

    const std::string& albumFolder() const { return albumFolder_; }
    void setAlbumFolder(std::string folder) { albumFolder_ = std::move(folder); }
    // The value to keep in the settings: no album survives an empty list.
    std::string albumFolderToStore() const { return entries_.empty() ? std::string() : albumFolder_; }

    // The working copy of a running transfer.
    const std::vector<std::string>& pending() const { return pending_; }
    void BeginTransfer() { pending_ = entries_; }
    // Takes over what a finished or stopped transfer left: the unsent pictures and the album
    // folder, or nothing at all when the user gave the album up. The working copy is emptied.
    void Settle(const TransferOutcome& outcome, SettleChoice choice);

private:
    void rebuildMembers();

    std::vector<std::string> entries_;
    std::set<std::string> members_;
    std::vector<std::string> pending_;
    std::string albumFolder_;
};

} // namespace orvan::upload
