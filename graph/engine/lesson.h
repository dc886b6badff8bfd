#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/exploration.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace graph {

// A lesson a teacher hands out: the colors in force and the equations drawn
// since the last clearing, in order, as a .curvista file (JSON); and perhaps
// a curve to explore, which opens Explore Curve on it. Its drawn curve, if
// any, is a place among the lesson's curves.
struct LessonLine
{
    Single m;
    Single c;
    bool operator==(const LessonLine &) const = default;
};

struct LessonParabola
{
    Single a;
    Single b;
    Single c;
    bool operator==(const LessonParabola &) const = default;
};

// The points of a table of values, plotted as dots.
struct LessonDots
{
    std::vector<WorldPoint> points;
    bool operator==(const LessonDots &) const = default;
};

using LessonCurve = std::variant<LessonLine, LessonParabola, LessonDots>;

struct Lesson
{
    GridColors colors;
    std::vector<LessonCurve> curves;
    std::optional<ExplorationState> exploration;
    bool operator==(const Lesson &) const = default;
};

// The suffix of lesson files, without the dot.
inline constexpr char LessonSuffix[] = "curvista";
// Larger files and longer lists are refused rather than drawn for minutes.
constexpr qint64 LessonMaxBytes = qint64{4} * 1024 * 1024;
constexpr std::size_t LessonMaxCurves = 10000;
constexpr qsizetype LessonMaxDots = 1000;

// The equations of the record, with the colors of its grid (or the given
// ones, before any grid), and the exploration open, if any (its drawn curve a
// place among the record's curves).
Lesson LessonOf(const DrawingRecord &record, const GridColors &inForce,
                const std::optional<ExplorationState> &exploring = std::nullopt);

// Each number in its shortest form that reads back as the same Single.
QByteArray LessonJson(const Lesson &lesson);

// The lesson the text holds, or what is wrong with it, in words for the user.
std::variant<Lesson, QString> ParseLesson(const QByteArray &json);

// The runtime error a lesson that cannot be opened raises: %1 names where it
// came from (a file), %2 what is wrong.
[[noreturn]] void FailOpeningLesson(const QString &source, const QString &fault);

// Writes the whole file or nothing; a failure raises a runtime error naming
// the file and the reason.
void SaveLesson(const Lesson &lesson, const QString &path);
// Reads the file; what cannot be read or is not a lesson raises a runtime
// error naming the file and what is wrong.
Lesson OpenLesson(const QString &path);

} // namespace graph
