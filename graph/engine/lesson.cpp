#include "lesson.h"

#include "graph/engine/mapping.h"
#include "platform/core/runtime_error.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace graph {

namespace {

constexpr char Format[] = "curvista-lesson";
constexpr int Version = 1;
// A lesson that holds an exploration: a program that reads only the first
// version refuses it, as it refuses any newer file.
constexpr int ExploringVersion = 2;

class LessonFile
{
    Q_DECLARE_TR_FUNCTIONS(LessonFile)

public:
    static QString ColorName(Color color) { return QColor(platform::ToQRgb(color)).name(); }

    // The shortest decimal that reads back as the same Single.
    static double Shortest(Single value)
    {
        for (int digits = 1; digits < 9; ++digits) {
            const QString text = QString::number(value, 'g', digits);
            if (static_cast<Single>(text.toDouble()) == value)
                return text.toDouble();
        }
        return QString::number(value, 'g', 9).toDouble();
    }

    static std::optional<Color> ReadColor(const QJsonValue &value)
    {
        const QColor color(value.toString());
        if (!value.isString() || !color.isValid())
            return std::nullopt;
        return platform::RGB(color.red(), color.green(), color.blue());
    }

    // A coefficient, or the words saying what is wrong with it.
    static std::variant<Single, QString> ReadNumber(const QJsonObject &curve, const char *name, qsizetype index)
    {
        const QJsonValue value = curve.value(QLatin1String(name));
        if (value.isUndefined())
            //: A lesson file's fault: %1 is the curve's number, %2 the coefficient's name.
            return tr("เส้นที่ %1 ไม่มีค่า %2").arg(index + 1).arg(QLatin1String(name));
        if (!value.isDouble())
            //: A lesson file's fault: %1 is the curve's number, %2 the coefficient's name.
            return tr("ค่า %2 ของเส้นที่ %1 ไม่ใช่ตัวเลข").arg(index + 1).arg(QLatin1String(name));
        const auto number = static_cast<Single>(value.toDouble());
        if (!std::isfinite(number))
            //: A lesson file's fault: the number is too large to draw.
            return tr("ค่า %2 ของเส้นที่ %1 เกินช่วงที่วาดได้").arg(index + 1).arg(QLatin1String(name));
        return number;
    }

    // A table's points: pairs of numbers inside the grid.
    static std::variant<LessonCurve, QString> ReadDots(const QJsonObject &curve, qsizetype index)
    {
        const QJsonValue list = curve.value(QLatin1String("points"));
        const QJsonArray points = list.toArray();
        if (!list.isArray() || points.size() > LessonMaxDots)
            //: A lesson file's fault: %1 is the entry's number, %2 the most points an entry may hold.
            return tr("รายการที่ %1 ต้องมีรายการจุดไม่เกิน %2 จุด").arg(index + 1).arg(LessonMaxDots);
        LessonDots dots;
        for (const auto &point : points) {
            const QJsonArray pair = point.toArray();
            const auto inside = [](const QJsonValue &number) {
                return number.isDouble() && std::abs(number.toDouble()) <= GridLimit;
            };
            if (pair.size() != 2 || !inside(pair.at(0)) || !inside(pair.at(1)))
                //: A lesson file's fault: %1 is the entry's number.
                return tr("จุดในรายการที่ %1 ต้องเป็นคู่ [x, y] ที่อยู่ระหว่าง -35 ถึง 35").arg(index + 1);
            dots.points.push_back(
                {static_cast<Single>(pair.at(0).toDouble()), static_cast<Single>(pair.at(1).toDouble())});
        }
        return dots;
    }

    static std::variant<LessonCurve, QString> ReadCurve(const QJsonValue &value, qsizetype index)
    {
        const QJsonObject curve = value.toObject();
        const QString kind = curve.value(QLatin1String("kind")).toString();
        const bool line = kind == QLatin1String("line");
        if (value.isObject() && kind == QLatin1String("points"))
            return ReadDots(curve, index);
        if (!value.isObject() || (!line && kind != QLatin1String("parabola")))
            //: A lesson file's fault: a curve is neither a line nor a parabola.
            return tr("เส้นที่ %1 ไม่ใช่เส้นตรงหรือพาราโบลา").arg(index + 1);
        std::vector<Single> numbers;
        for (const char *name : line ? std::vector{"m", "c"} : std::vector{"a", "b", "c"}) {
            auto number = ReadNumber(curve, name, index);
            if (auto *fault = std::get_if<QString>(&number))
                return *fault;
            numbers.push_back(std::get<Single>(number));
        }
        if (line)
            return LessonLine{numbers[0], numbers[1]};
        return LessonParabola{numbers[0], numbers[1], numbers[2]};
    }

    static QLatin1String KindName(ExploredKind kind)
    {
        return QLatin1String(kind == ExploredKind::Line ? "line" : "parabola");
    }

    static QJsonObject ExplorationJson(const ExplorationState &state)
    {
        QJsonObject object{{QLatin1String("kind"), KindName(state.kind)}};
        for (const ExploredCoefficient &coefficient : state.coefficients)
            object.insert(coefficient.name, QJsonObject{{QLatin1String("value"), coefficient.value},
                                                        {QLatin1String("from"), coefficient.range.from},
                                                        {QLatin1String("to"), coefficient.range.to},
                                                        {QLatin1String("step"), coefficient.range.step}});
        if (state.startedFrom)
            object.insert(QLatin1String("curve"), static_cast<qint64>(*state.startedFrom) + 1);
        return object;
    }

    // A coefficient to explore: its value inside its range, or what is wrong.
    static std::variant<ExploredCoefficient, QString> ReadExplored(const QJsonObject &object, const QString &name)
    {
        const QJsonObject entry = object.value(name).toObject();
        std::vector<double> numbers;
        for (const char *key : {"value", "from", "to", "step"}) {
            const QJsonValue number = entry.value(QLatin1String(key));
            if (!number.isDouble())
                //: A lesson file's fault: %1 is the name of a coefficient to explore.
                return tr("ค่า %1 ที่ให้สำรวจต้องมีค่า ช่วง และช่วงห่างเป็นตัวเลข").arg(name);
            numbers.push_back(number.toDouble());
        }
        const ExploreRange range{numbers[1], numbers[2], numbers[3]};
        if (const std::optional<BoxFault> fault = FaultOfExploreRange(range))
            //: A lesson file's fault: %1 is the name of a coefficient to explore, %2 what is wrong with its range.
            return tr("ช่วงของค่า %1 ที่ให้สำรวจ: %2").arg(name, fault->message);
        if (!range.holds(numbers[0]))
            //: A lesson file's fault: %1 is the name of a coefficient to explore.
            return tr("ค่า %1 ที่ให้สำรวจอยู่นอกช่วงของมัน").arg(name);
        return ExploredCoefficient{name, numbers[0], range};
    }

    // The curve to explore, its drawn curve one of the lesson's of its kind.
    static std::variant<ExplorationState, QString> ReadExploration(const QJsonValue &value,
                                                                   const std::vector<LessonCurve> &curves)
    {
        const QJsonObject object = value.toObject();
        const QString kind = object.value(QLatin1String("kind")).toString();
        if (!value.isObject() || (kind != KindName(ExploredKind::Line) && kind != KindName(ExploredKind::Parabola)))
            //: A lesson file's fault: the curve to explore is neither a line nor a parabola.
            return tr("เส้นที่ให้สำรวจไม่ใช่เส้นตรงหรือพาราโบลา");
        ExplorationState state{};
        state.kind = kind == KindName(ExploredKind::Line) ? ExploredKind::Line : ExploredKind::Parabola;
        for (const QString &name : CoefficientNames(state.kind)) {
            auto coefficient = ReadExplored(object, name);
            if (auto *fault = std::get_if<QString>(&coefficient))
                return *fault;
            state.coefficients.push_back(std::get<ExploredCoefficient>(std::move(coefficient)));
        }
        const QJsonValue curve = object.value(QLatin1String("curve"));
        if (curve.isUndefined())
            return state;
        const double place = curve.toDouble();
        const bool inLesson =
            curve.isDouble() && place >= 1 && place <= static_cast<double>(curves.size()) && place == std::floor(place);
        const std::size_t index = inLesson ? static_cast<std::size_t>(place) - 1 : 0;
        const bool ofItsKind =
            inLesson && (state.kind == ExploredKind::Line ? std::holds_alternative<LessonLine>(curves[index])
                                                          : std::holds_alternative<LessonParabola>(curves[index]));
        if (!ofItsKind)
            //: A lesson file's fault: %1 is the place, among the lesson's curves, of the curve to explore.
            return tr("เส้นที่ %1 ที่ให้สำรวจไม่มีในบทเรียนหรือเป็นเส้นคนละชนิด").arg(curve.toVariant().toString());
        state.startedFrom = index;
        return state;
    }

    static std::variant<Lesson, QString> Read(const QByteArray &json)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (document.isNull())
            //: A lesson file's fault: %1 is the position, %2 Qt's description.
            return tr("ไม่ใช่ไฟล์ JSON (ที่ตำแหน่ง %1: %2)").arg(error.offset).arg(error.errorString());
        const QJsonObject root = document.object();
        if (!document.isObject() || root.value(QLatin1String("format")).toString() != QLatin1String(Format))
            //: A lesson file's fault: the file is some other kind of JSON.
            return tr("ไม่ใช่ไฟล์บทเรียนของ Curvista");
        const QJsonValue version = root.value(QLatin1String("version"));
        const bool exploring = version.isDouble() && version.toDouble() == ExploringVersion;
        if (!version.isDouble() || (version.toDouble() != Version && !exploring))
            //: A lesson file's fault: %1 is the file's version.
            return tr("ไฟล์บทเรียนรุ่น %1 ใหม่กว่าที่โปรแกรมนี้อ่านได้").arg(version.toVariant().toString());
        Lesson lesson{};
        const QJsonObject colors = root.value(QLatin1String("colours")).toObject();
        const auto axes = ReadColor(colors.value(QLatin1String("axes")));
        const auto grid = ReadColor(colors.value(QLatin1String("grid")));
        const auto curves = ReadColor(colors.value(QLatin1String("curves")));
        const auto paper = ReadColor(colors.value(QLatin1String("paper")));
        if (!axes || !grid || !curves || !paper)
            //: A lesson file's fault: the four colours must be given as #rrggbb.
            return tr("สีทั้งสี่ในไฟล์ไม่ครบหรือไม่ถูกต้อง");
        lesson.colors = {.BackgroundColor = *paper, .GridColor = *grid, .AxisColor = *axes, .PlotColor = *curves};
        const QJsonValue list = root.value(QLatin1String("curves"));
        if (!list.isArray())
            //: A lesson file's fault: there is no list of curves.
            return tr("ไม่มีรายการเส้นกราฟ");
        const QJsonArray array = list.toArray();
        if (static_cast<std::size_t>(array.size()) > LessonMaxCurves)
            //: A lesson file's fault: %1 curves are more than %2, the most a lesson may hold.
            return tr("มีเส้นกราฟ %1 เส้น เกิน %2 เส้นที่เปิดได้").arg(array.size()).arg(LessonMaxCurves);
        for (qsizetype i = 0; i < array.size(); ++i) {
            auto curve = ReadCurve(array.at(i), i);
            if (auto *fault = std::get_if<QString>(&curve))
                return *fault;
            lesson.curves.push_back(std::get<LessonCurve>(curve));
        }
        const QJsonValue exploration = root.value(QLatin1String("explore"));
        if (exploring && !exploration.isUndefined()) {
            auto state = ReadExploration(exploration, lesson.curves);
            if (auto *fault = std::get_if<QString>(&state))
                return *fault;
            lesson.exploration = std::get<ExplorationState>(std::move(state));
        }
        return lesson;
    }

    [[noreturn]] static void Fail(const QString &path, const QString &fault)
    {
        //: A runtime error's message about a lesson file: %1 is the file, %2 what is wrong.
        throw platform::RuntimeError(platform::ErrorCode::PathFileAccessError,
                                     tr("เปิดบทเรียน %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(path), fault));
    }

    [[noreturn]] static void FailSaving(const QString &path, const QString &reason)
    {
        //: A runtime error's message: %1 is the file, %2 the system's reason.
        throw platform::RuntimeError(platform::ErrorCode::PathFileAccessError,
                                     tr("บันทึกบทเรียน %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(path), reason));
    }
};

} // namespace

Lesson LessonOf(const DrawingRecord &record, const GridColors &inForce,
                const std::optional<ExplorationState> &exploring)
{
    Lesson lesson{.colors = record.grid().value_or(inForce), .curves = {}, .exploration = exploring};
    if (lesson.exploration)
        lesson.exploration->startedFrom.reset();
    const std::vector<RecordedCurve> &drawn = record.curves();
    for (std::size_t place = 0; place < drawn.size(); ++place) {
        const RecordedCurve &curve = drawn[place];
        if (exploring && exploring->startedFrom == place)
            lesson.exploration->startedFrom = lesson.curves.size();
        if (const auto *line = std::get_if<RecordedLinear>(&curve))
            lesson.curves.emplace_back(LessonLine{line->m, line->c});
        else if (const auto *parabola = std::get_if<RecordedParabola>(&curve))
            lesson.curves.emplace_back(LessonParabola{parabola->a, parabola->b, parabola->c});
        else if (const auto *dots = std::get_if<RecordedDots>(&curve))
            lesson.curves.emplace_back(LessonDots{dots->points});
    }
    return lesson;
}

QByteArray LessonJson(const Lesson &lesson)
{
    using F = LessonFile;
    QJsonArray curves;
    for (const LessonCurve &curve : lesson.curves) {
        if (const auto *line = std::get_if<LessonLine>(&curve))
            curves.append(QJsonObject{{QLatin1String("kind"), QLatin1String("line")},
                                      {QLatin1String("m"), F::Shortest(line->m)},
                                      {QLatin1String("c"), F::Shortest(line->c)}});
        else if (const auto *parabola = std::get_if<LessonParabola>(&curve))
            curves.append(QJsonObject{{QLatin1String("kind"), QLatin1String("parabola")},
                                      {QLatin1String("a"), F::Shortest(parabola->a)},
                                      {QLatin1String("b"), F::Shortest(parabola->b)},
                                      {QLatin1String("c"), F::Shortest(parabola->c)}});
        else if (const auto *dots = std::get_if<LessonDots>(&curve)) {
            QJsonArray points;
            for (const WorldPoint &point : dots->points)
                points.append(QJsonArray{F::Shortest(point.x), F::Shortest(point.y)});
            curves.append(
                QJsonObject{{QLatin1String("kind"), QLatin1String("points")}, {QLatin1String("points"), points}});
        }
    }
    const QJsonObject colors{{QLatin1String("axes"), F::ColorName(lesson.colors.AxisColor)},
                             {QLatin1String("grid"), F::ColorName(lesson.colors.GridColor)},
                             {QLatin1String("curves"), F::ColorName(lesson.colors.PlotColor)},
                             {QLatin1String("paper"), F::ColorName(lesson.colors.BackgroundColor)}};
    QJsonObject root{{QLatin1String("format"), QLatin1String(Format)},
                     {QLatin1String("version"), lesson.exploration ? ExploringVersion : Version},
                     {QLatin1String("colours"), colors},
                     {QLatin1String("curves"), curves}};
    if (lesson.exploration)
        root.insert(QLatin1String("explore"), F::ExplorationJson(*lesson.exploration));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void FailOpeningLesson(const QString &source, const QString &fault)
{
    LessonFile::Fail(source, fault);
}

std::variant<Lesson, QString> ParseLesson(const QByteArray &json)
{
    return LessonFile::Read(json);
}

void SaveLesson(const Lesson &lesson, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        LessonFile::FailSaving(path, file.errorString());
    const QByteArray json = LessonJson(lesson);
    if (file.write(json) != json.size() || !file.commit())
        LessonFile::FailSaving(path, file.errorString());
}

Lesson OpenLesson(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        //: A lesson file's fault: the name is a folder's.
        LessonFile::Fail(path, LessonFile::tr("เป็นโฟลเดอร์ ไม่ใช่ไฟล์"));
    if (info.exists() && info.size() > LessonMaxBytes)
        //: A lesson file's fault: %1 is the most, in megabytes, a lesson file may have.
        LessonFile::Fail(path, LessonFile::tr("ไฟล์ใหญ่เกิน %1 MB").arg(LessonMaxBytes / (qint64{1024} * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        LessonFile::Fail(path, file.errorString());
    const QByteArray json = file.read(LessonMaxBytes + 1);
    if (json.size() > LessonMaxBytes)
        LessonFile::Fail(path, LessonFile::tr("ไฟล์ใหญ่เกิน %1 MB").arg(LessonMaxBytes / (qint64{1024} * 1024)));
    auto lesson = ParseLesson(json);
    if (auto *fault = std::get_if<QString>(&lesson))
        LessonFile::Fail(path, *fault);
    return std::get<Lesson>(std::move(lesson));
}

} // namespace graph
