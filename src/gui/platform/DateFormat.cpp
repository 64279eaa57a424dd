#include "gui/platform/DateFormat.h"

#include <QDateTimeEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>

QString shortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A lone "yy" (two-digit year) becomes "yyyy"; a "yyyy" stays.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

void applyInterfaceDateFormat(QDateTimeEdit* edit)
{
    const QLocale locale;
    edit->setLocale(locale);
    const QString format = shortDateFormat(locale);
    edit->setDisplayFormat(format);
    // The widest date of the format (two-digit day and month, four-digit year), plus the
    // arrow or the calendar button.
    const QString widest = locale.toString(QDate(2000, 12, 28), format);
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.frame = true;
    const int text = edit->fontMetrics().horizontalAdvance(widest + QLatin1String("  "));
    const QSize size = edit->style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                                        QSize(text, edit->fontMetrics().height()), edit);
    edit->setMinimumWidth(size.width() + 20);
}
