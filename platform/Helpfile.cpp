/*
 * Cuts the help text into topics at its heading lines, then looks them up by context or by words.
 * The pointers handed out lead into Topics, so they hold only until that list changes.
 */
#include "platform/Helpfile.h"

#include <QRegularExpression>

#include <algorithm>

THelpFile::THelpFile(std::string_view contents)
{
    // Blanks may follow the brace, which also lets in the "\r" that splitting at "\n" leaves.
    static const QRegularExpression Heading(R"(^# (.+) \{(\d+)\}\s*$)");
    for (const QString& line : QString::fromUtf8(contents.data(), std::ssize(contents)).split('\n')) {
        // Lines before the first heading belong to no topic and are dropped.
        if (const auto match = Heading.match(line); match.hasMatch())
            Topics.push_back({.Context = match.captured(2).toInt(), .Title = match.captured(1), .Body = {}});
        else if (!Topics.empty())
            Topics.back().Body += line + '\n';
    }
}

const THelpTopic* THelpFile::Find(int context) const
{
    const auto found = std::ranges::find(Topics, context, &THelpTopic::Context);
    return found == Topics.end() ? nullptr : &*found;
}

std::vector<const THelpTopic*> THelpFile::Search(const QString& words) const
{
    const QStringList wanted = words.split(' ', Qt::SkipEmptyParts);
    // With no words this holds for any text, so an empty search finds all topics.
    const auto holdsAll = [&](const QString& text) {
        return std::ranges::all_of(
            wanted, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    };

    std::vector<const THelpTopic*> found;
    for (const THelpTopic& topic : Topics)
        if (holdsAll(topic.Title + '\n' + topic.Body))
            found.push_back(&topic);
    // Both groups keep the order of the file.
    std::stable_partition(found.begin(), found.end(),
                          [&](const THelpTopic* topic) { return holdsAll(topic->Title); });
    return found;
}
