/*
 * Accepts a name only when it is non-empty, does not start with ".", and holds no "/" and no NUL
 * character.
 */
#include "operations/plain_name.h"

namespace orvan::operations {

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(0));
}

} // namespace orvan::operations
