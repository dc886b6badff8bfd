#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Polls until the condition holds or the deadline passes.
inline bool Eventually(const std::function<bool()> &condition, int milliseconds = 20000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// A PulseAudio server of a test's own, its files in a folder of its own,
// playing into a sink of nothing ("heard") whose monitor parec records.
class PrivateSoundServer
{
public:
    static constexpr int DeadlineMs = 20000;

    PrivateSoundServer() : m_address(QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"))) {}
    ~PrivateSoundServer()
    {
        if (m_server.state() == QProcess::Running) {
            m_server.terminate();
            if (!m_server.waitForFinished(DeadlineMs))
                m_server.kill();
        }
    }
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Why the tools to start one are missing; empty where they are there.
    [[nodiscard]] static QString Missing()
    {
        for (const char *tool : {"pulseaudio", "parec", "pactl"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (Debian's pulseaudio and pulseaudio-utils)")
                    .arg(QString::fromLatin1(tool));
        return {};
    }

    // Whether it answers, once started.
    bool start()
    {
        m_server.setProcessEnvironment(environment());
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=heard rate=44100 channels=2 norewinds=1"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") +
                 m_dir.filePath(QStringLiteral("native"))});
        return m_server.waitForStarted(DeadlineMs) && Eventually([this] {
                   return m_server.state() != QProcess::Running || !pactl({QStringLiteral("info")}).isEmpty();
               }) &&
               m_server.state() == QProcess::Running;
    }

    [[nodiscard]] const QString &address() const { return m_address; }
    // An address where no server answers.
    [[nodiscard]] QString nowhere() const
    {
        return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("nothing-here"));
    }

    // The server's files in its folder, none in the user's.
    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            environment.insert(QString::fromLatin1(name), m_dir.path());
        environment.insert(QStringLiteral("PULSE_SERVER"), m_address);
        return environment;
    }

    // A pactl command's output, empty when it fails.
    [[nodiscard]] QString pactl(const QStringList &arguments) const
    {
        QProcess pactl;
        pactl.setProcessEnvironment(environment());
        pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("-s"), m_address} + arguments);
        if (!pactl.waitForFinished(DeadlineMs) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return {};
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }

    // Clips playing now: one stream each.
    [[nodiscard]] int streamsPlaying() const
    {
        return static_cast<int>(pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
                                    .split(u'\n', Qt::SkipEmptyParts)
                                    .size());
    }

private:
    QTemporaryDir m_dir;
    QString m_address;
    QProcess m_server;
};
