// A help file: Markdown in UTF-8, in which a line "# Title {200}" starts the topic of help context 200 and
// "[text](#200)" links to it. The first topic is the contents page.
#pragma once

#include <QString>

#include <string_view>
#include <vector>

struct THelpTopic
{
    int Context = 0;
    QString Title;
    QString Body;
};

struct THelpFile
{
    THelpFile() = default;
    explicit THelpFile(std::string_view contents);

    const THelpTopic* Find(int context) const;

    // The topics that hold all the words, those with all of them in the title first.
    std::vector<const THelpTopic*> Search(const QString& words) const;

    std::vector<THelpTopic> Topics;
};
