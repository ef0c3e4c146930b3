#pragma once
// The two result windows' pictures: a slate band between two light grey bands, a headline, a
// line of small capitals and the CLOSE key.

#include <QImage>

enum class Outcome { Correct, Incorrect };

class ResultPicture {
public:
    static QImage paint(Outcome outcome);
};
