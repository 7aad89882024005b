/*
 * Keeps the transfer list's ordered entries and its membership set in step. Single additions and
 * removals update both, and bulk changes rebuild the set from the entries. Load decodes a bounded
 * prefix of the list file, Save writes the encoded entries through replaceFile, and Settle takes a
 * worker's outcome back in. An addition is all-or-nothing against the limit.
 */
#include "upload/transfer_list.h"

#include "resources/strings.h"
#include "upload/message_format.h"
#include "upload/replace_file.h"
#include "upload/transfer_list_file.h"
#include "upload/transfer_outcome.h"

#include <algorithm>

namespace orvan::upload {

namespace {

// A hundred of the longest paths the system opens, each with its longest length form; a larger
// file is damaged and only its beginning can hold the list.
constexpr size_t kLargestListFile = TransferList::kLimit * (7 + 4096) + 6;
constexpr int kLimitMessage = 33021;

// Keeps the first of equal paths and drops empty ones, so the entries stay a list without repeats.
std::vector<std::string> withoutRepeats(std::vector<std::string> paths)
{
    std::set<std::string> seen;
    std::vector<std::string> result;
    for (std::string& path : paths) {
        if (!path.empty() && seen.insert(path).second)
            result.push_back(std::move(path));
    }
    return result;
}

} // namespace

bool TransferList::Load(const std::string& path)
{
    entries_.clear();
    std::string bytes;
    // If the read fails, the list stays empty; if decoding stops early, the paths read so far are
    // still kept.
    bool complete = readFilePrefix(path, kLargestListFile, bytes);
    if (complete) {
        DecodedTransferList decoded = decodeTransferList(bytes, kLimit);
        complete = decoded.complete;
        // Repeated and empty paths from the file are dropped here, because Add and Remove rely on
        // each entry being a distinct member.
        entries_ = withoutRepeats(std::move(decoded.paths));
    }
    rebuildMembers();
    return complete;
}

bool TransferList::Save(const std::string& path) const
{
    return replaceFile(path, encodeTransferList(entries_));
}

TransferList::AddResult TransferList::Add(const std::vector<std::string>& candidates)
{
    AddResult result;
    result.members = static_cast<int>(members_.size());
    // A set also merges repeated candidates, so {a, a} added to an empty list counts as one new
    // picture.
    std::set<std::string> fresh;
    for (const std::string& candidate : candidates) {
        if (!candidate.empty() && !IsMember(candidate))
            fresh.insert(candidate);
    }
    result.newPictures = static_cast<int>(fresh.size());
    // For example, 98 members plus 3 new pictures make 101, which is over the limit of 100, so
    // nothing is added and both counts go into the refusal message.
    if (result.members + result.newPictures > kLimit)
        return result;
    for (const std::string& candidate : candidates) {
        // Walking the candidates again keeps their order, and erasing each one from fresh ensures
        // a repeated candidate is appended only once.
        if (fresh.erase(candidate) != 0) {
            members_.insert(candidate);
            entries_.push_back(candidate);
        }
    }
    result.accepted = true;
    return result;
}

std::string TransferList::limitMessage(const AddResult& refused)
{
    // The message's first place gets the refused count and its second place the number of members
    // before the attempt.
    return formatText(resources::text(kLimitMessage),
        { std::to_string(refused.newPictures), std::to_string(refused.members) });
}

void TransferList::Remove(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // Paths that are not members are skipped, so the entries are searched only for paths that
        // are known to be there.
        if (members_.erase(path) == 0)
            continue;
        const auto found = std::find(entries_.begin(), entries_.end(), path);
        if (found != entries_.end())
            entries_.erase(found);
    }
    if (entries_.empty())
        albumFolder_.clear();
}

void TransferList::Clear()
{
    entries_.clear();
    members_.clear();
    albumFolder_.clear();
}

void TransferList::Settle(const TransferOutcome& outcome, SettleChoice choice)
{
    if (choice == SettleChoice::CancelEntirely) {
        Clear();
    } else {
        entries_ = withoutRepeats(outcome.unsent);
        rebuildMembers();
        // The album folder from the outcome is kept only while some unsent pictures remain.
        albumFolder_ = entries_.empty() ? std::string() : outcome.albumFolder;
    }
    pending_.clear();
}

void TransferList::rebuildMembers()
{
    members_ = std::set<std::string>(entries_.begin(), entries_.end());
}

} // namespace orvan::upload
