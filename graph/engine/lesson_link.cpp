#include "lesson_link.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QtEndian>

namespace graph {

namespace {

const QString Prefix = QStringLiteral("lesson=");
constexpr auto Encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString Translated(const char *text)
{
    return QCoreApplication::translate("LessonLink", text);
}

// qUncompress warns of corrupted data on the console; here corrupted data is
// a damaged link, which the user is told of instead.
QByteArray QuietlyUncompressed(const QByteArray &data)
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QByteArray json = qUncompress(data);
    qInstallMessageHandler(previous);
    return json;
}

} // namespace

QString LessonLinkFragment(const Lesson &lesson)
{
    const QByteArray compact = QJsonDocument::fromJson(LessonJson(lesson)).toJson(QJsonDocument::Compact);
    return Prefix + QString::fromLatin1(qCompress(compact, 9).toBase64(Encoding));
}

bool IsLessonLinkFragment(const QString &fragment)
{
    return fragment.startsWith(Prefix);
}

std::variant<Lesson, QString> LessonFromLinkFragment(const QString &fragment)
{
    //: A lesson link's fault: the part after "#" of the page's address is damaged.
    const char *damaged = QT_TRANSLATE_NOOP("LessonLink", "ลิงก์ไม่ครบหรือเสียหาย");
    if (!IsLessonLinkFragment(fragment))
        return Translated(damaged);
    const QByteArray::FromBase64Result data = QByteArray::fromBase64Encoding(
        fragment.mid(Prefix.size()).toLatin1(), Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // The first four bytes give the size unpacked: a damaged link may claim any.
    if (!data || data.decoded.size() < 4 || qFromBigEndian<quint32>(data.decoded.constData()) > LessonMaxBytes)
        return Translated(damaged);
    const QByteArray json = QuietlyUncompressed(data.decoded);
    if (json.isEmpty())
        return Translated(damaged);
    return ParseLesson(json);
}

} // namespace graph
