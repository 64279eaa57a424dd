// Feeds arbitrary bytes to the robots.txt matcher: the first line is the path to decide,
// the rest the file. A decision must come, and a rule that decided must match the path.
#include "core/evaluation/RobotsTxt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArray path = newline < 0 ? bytes : bytes.left(newline);
    const QByteArray file = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
    const RobotsTxt robots = RobotsTxt::parse(file);
    for (const char* agent : { "Googlebot", "Bingbot", "*" }) {
        const RobotsTxt::Decision decision = robots.check(agent, path);
        if (decision.rule.line > 0 && decision.rule.allow != decision.allowed)
            std::abort();
        QByteArray normalised = RobotsTxt::normalise(path);
        if (normalised.isEmpty() || normalised.at(0) != '/')
            normalised.prepend('/');
        if (decision.rule.line > 0 && !RobotsTxt::matches(decision.rule.pattern, normalised))
            std::abort();
    }
    return 0;
}
