/*
 * Puts number masks on line edits owned elsewhere and converts between their padded text and an
 * IPv4 address or a port. The getters check what the masks cannot, such as the range, and write
 * their output only on success.
 */
#include "monitor-gui/frame/ipaddressedit.h"

#include "monitor-gui/frame/lineeditnumber.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QStringList>

namespace quelt_common_qt_gui
{

ipAddressEdit_t::ipAddressEdit_t(QLineEdit *lineEdit, QObject *parent) : QObject(parent), m_lineEdit(lineEdit)
{
    m_lineEdit->setInputMask(QStringLiteral("999.999.999.999"));
    m_lineEdit->setText(QStringLiteral("000.000.000.000"));
}

bool ipAddressEdit_t::getAddress(unsigned &address) const
{
    // The mask pads every octet with zeros, which QHostAddress would read as
    // octal (010 as 8, 008 not at all): read each octet as decimal first.
    const QStringList octets = m_lineEdit->text().split(QLatin1Char('.'));
    if (octets.size() != 4)
        return false;
    QStringList decimal;
    for (const QString &octet : octets) {
        bool ok = false;
        const unsigned value = octet.toUInt(&ok, 10);
        // The mask lets an octet be left blank; it then reads as an empty string and fails here.
        if (!ok)
            return false;
        decimal.append(QString::number(value));
    }

    // An octet such as 999 fits the mask and is refused only by this parse.
    QHostAddress parsed;
    if (!parsed.setAddress(decimal.join(QLatin1Char('.'))) ||
        parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    address = parsed.toIPv4Address();
    return true;
}

void ipAddressEdit_t::setAddress(unsigned address)
{
    const auto octet = [address](int shift) {
        // For 0x0A000001 the shifts 24, 16, 8 and 0 give 010, 000, 000 and 001.
        return QStringLiteral("%1").arg((address >> shift) & 0xffu, 3, 10, QLatin1Char('0'));
    };
    m_lineEdit->setText(QStringLiteral("%1.%2.%3.%4").arg(octet(24), octet(16), octet(8), octet(0)));
}

ipPortEdit_t::ipPortEdit_t(QLineEdit *lineEdit, QObject *parent) : QObject(parent), m_lineEdit(lineEdit)
{
    m_lineEdit->setInputMask(QStringLiteral("99999"));
}

bool ipPortEdit_t::getPort(unsigned short &port) const
{
    bool ok = false;
    const unsigned value = m_lineEdit->text().toUInt(&ok, 10);
    // Five digits reach 99999, so the range is checked before the cast, which would turn 65536
    // into 0.
    if (!ok || value > 65535)
        return false;
    port = static_cast<unsigned short>(value);
    return true;
}

void ipPortEdit_t::setPort(unsigned short port)
{
    // Port 80 is shown as 00080, which getPort() reads as decimal 80.
    setLineEditNumber(m_lineEdit, int(port), 5, 10, QLatin1Char('0'));
}

} // namespace quelt_common_qt_gui
