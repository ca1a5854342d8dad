// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalPrompt.h"

#include <QByteArray>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Writes the notice and prompt to the controlling terminal, then reads one line from it with echo
// off and puts the saved settings back before judging the answer. write() may take only part of
// the bytes, so the loop goes on from where it stopped.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

std::optional<QString> TerminalPrompt::askSecret(const QString &notice, const QString &prompt)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    termios saved{};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (!isTerminal) {
        ::close(tty);
        return std::nullopt;
    }
    writeAll(tty, (notice + QLatin1Char('\n') + prompt).toUtf8());
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    // ECHONL still shows the Enter key's line break, so later output starts on a new line.
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(tty, TCSAFLUSH, &quiet);
    QByteArray line;
    char c = 0;
    bool ended = false;
    while (::read(tty, &c, 1) == 1) {
        if (c == '\n') {
            ended = true;
            break;
        }
        // Bytes past the limit are read and dropped up to the line's end, so they do not remain as
        // input for the next reader.
        if (line.size() < maxLength)
            line += c;
    }
    ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    if (!ended)
        return std::nullopt; // end of input: nobody answered
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}
