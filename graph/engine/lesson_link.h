#pragma once

#include "graph/engine/lesson.h"

#include <QString>

#include <variant>

namespace graph {

// A lesson carried in the fragment of a page's address (after "#", which no
// server sees): "lesson=" and the lesson's compact JSON, compressed and
// base64url-encoded.
QString LessonLinkFragment(const Lesson &lesson);

// Whether a fragment is meant as a lesson, well formed or not.
bool IsLessonLinkFragment(const QString &fragment);

// The lesson a fragment carries, or what is wrong with it, in the words a
// lesson file's faults are reported in.
std::variant<Lesson, QString> LessonFromLinkFragment(const QString &fragment);

} // namespace graph
