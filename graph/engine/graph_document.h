#pragma once

#include "graph/engine/exploration.h"
#include "graph/engine/exploration_sweep.h"
#include "graph/engine/graph_model.h"
#include "graph/engine/grid.h"
#include "graph/engine/lesson.h"
#include "graph/engine/sound_settings.h"
#include "graph/engine/table_of_values.h"
#include "platform/core/runtime_error.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <map>
#include <optional>

namespace graph {

// The table of values while its window shows one: the curve it is of, by its
// place in the record's curves, and the range of x.
struct TableShown
{
    std::size_t curve;
    TableRange range;
    bool operator==(const TableShown &) const = default;
};

// What the graph window shows over the drawing, kept while a clearing unloads
// the window and loads it again: the switches of its menu, the curves the
// open equation dialogs describe (one per dialog), sketched while shown but
// never drawn, copied, saved, printed or undone, and the table of values
// shown, which the printed page lists and tracing steps by.
class GraphOverlays : public QObject
{
    Q_OBJECT

public:
    void setKeyPointsShown(bool shown);
    [[nodiscard]] bool keyPointsShown() const { return m_keyPointsShown; }
    void setTypedCurvesShown(bool shown);
    [[nodiscard]] bool typedCurvesShown() const { return m_typedCurvesShown; }
    // A curve with a coefficient beyond a Single is no sketch.
    void setTypedCurve(const QObject *dialog, std::optional<Polynomial> curve);
    [[nodiscard]] const std::map<const QObject *, Polynomial> &typedCurves() const { return m_typedCurves; }
    void setTable(std::optional<TableShown> table);
    [[nodiscard]] const std::optional<TableShown> &table() const { return m_table; }

signals:
    void changed();

private:
    std::optional<TableShown> m_table;
    bool m_keyPointsShown = false;
    bool m_typedCurvesShown = false;
    std::map<const QObject *, Polynomial> m_typedCurves;
};

// The one graph of a run and everything that goes with it: the drawing, the
// colors a clearing draws the grid in, the history of the user's steps, the
// curve being explored with its sweep, and the lesson file last opened or
// saved. Made once at the start and handed to the
// windows; it names none of them.
class GraphDocument : public QObject
{
    Q_OBJECT

public:
    // The graph's size in logical pixels, and the color it shows before any grid.
    GraphDocument(QSize logicalSize, Color freshColor, QObject *parent = nullptr);

    [[nodiscard]] GraphModel &model() { return m_model; }
    [[nodiscard]] const GraphModel &model() const { return m_model; }
    [[nodiscard]] QUndoStack &history() { return m_history; }
    [[nodiscard]] GraphOverlays &overlays() { return m_overlays; }
    [[nodiscard]] const GraphOverlays &overlays() const { return m_overlays; }
    [[nodiscard]] Exploration &exploration() { return m_exploration; }
    [[nodiscard]] const Exploration &exploration() const { return m_exploration; }
    [[nodiscard]] ExplorationSweep &sweep() { return m_sweep; }
    [[nodiscard]] SoundSettings &sound() { return m_sound; }

    [[nodiscard]] Color freshColor() const { return m_freshColor; }
    [[nodiscard]] const GridColors &colors() const { return m_colors; }
    // Sets them without a step of history: the colors a run starts with.
    void setColors(const GridColors &colors);
    // The user's choice of colors: one step of history.
    void changeColors(const GridColors &colors);

    // The graph routines: each goes to the model, and says it drew.
    void drawGrid();
    void plotPoint(Single &x, Single &y);
    void plotSegment(Single &x1, Single &y1, Single &x2, Single &y2);
    void plotLinear(const Single &m, const Single &c);
    void plotParabola(const Single &a, const Single &b, const Single &c);
    void plotDots(std::vector<WorldPoint> points, Color color);
    // The one way an equation is drawn, by the dialogs, lessons and Explore
    // Curve alike: as a new curve, or in place of the drawn curve at that
    // place among the record's curves, in its color, as one step of history.
    void drawCurve(const LessonCurve &curve, std::optional<std::size_t> inPlaceOf = std::nullopt);
    // Wipes the drawing: the graph shows its fresh color, as a window loaded
    // anew does; with the grid drawn after it, one step of history.
    void clear();

    // Opens a lesson file as one step of history: the graph is wiped as a
    // clearing wipes it, takes the lesson's colors, and each equation is
    // drawn as its dialog draws it. A file that is no lesson raises a runtime
    // error before anything changes; an equation that fails is left out, the
    // rest are drawn, and the failure is emitted once the lesson is open.
    void openLesson(const QString &path);
    // The same for a lesson carried in a page address's fragment; a damaged
    // or foreign one raises the runtime error a bad file does.
    void openLessonLink(const QString &fragment);
    // Explores the drawn curve at that place, if a line or a parabola; else
    // the last drawn line or parabola, or a new line where none is drawn.
    void exploreCurve(std::optional<std::size_t> place);
    // Explores as a lesson left off: the same curve, ranges and values.
    void resumeExploration(const ExplorationState &state);
    void endExploration();
    // Draws the explored curve, which is from then on the one it replaces.
    void drawExploredCurve();
    // Puts the explored curve in place of the drawn curve it started from.
    void replaceExploredCurve();

    // The lesson of what is drawn, as a page address's fragment.
    [[nodiscard]] QString lessonLinkFragment() const;
    // Saves the equations drawn since the last clearing with the colors, and
    // the exploration open, if any.
    void saveLesson(const QString &path);
    // The lesson file last opened or saved; empty before either.
    [[nodiscard]] const QString &lessonFileName() const { return m_lessonFileName; }

signals:
    // The grid or a curve was drawn: the window that shows the graph is wanted.
    void drawnOn();
    // An operation went on past this failure, which the user is to be told of.
    void failed(const platform::RuntimeError &error);

private:
    template <class Draw> void announcingDrawn(Draw &&draw);
    // The explored curve stays the drawn one it started from while that is
    // drawn at its place; undone or cleared, there is nothing to replace.
    void followDrawingWhileExploring();
    void drawLesson(const Lesson &lesson);
    [[nodiscard]] Lesson lessonOfTheGraph() const;

    QUndoStack m_history;
    GraphModel m_model;
    GraphOverlays m_overlays;
    Exploration m_exploration;
    ExplorationSweep m_sweep{m_exploration};
    SoundSettings m_sound;
    Color m_freshColor;
    GridColors m_colors{};
    QString m_lessonFileName;
};

} // namespace graph
