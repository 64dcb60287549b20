#pragma once

#include <QObject>

class QLineEdit;

namespace quelt_common_qt_gui
{

// Gives an existing line edit a dotted IPv4 address mask ("010.000.000.001")
// and reads the address back. The line edit is not owned.
class ipAddressEdit_t : public QObject
{
    Q_OBJECT

public:
    ipAddressEdit_t(QLineEdit *lineEdit, QObject *parent = nullptr);

    // The address with its first octet in the most significant byte; false,
    // with the output untouched, when the text is no IPv4 address.
    bool getAddress(unsigned &address) const;

public slots:
    void setAddress(unsigned address);

private:
    QLineEdit *m_lineEdit;
};

// Gives an existing line edit a five-digit port mask and reads the port
// back. The line edit is not owned.
class ipPortEdit_t : public QObject
{
    Q_OBJECT

public:
    ipPortEdit_t(QLineEdit *lineEdit, QObject *parent = nullptr);

    // False, with the output untouched, when the text is no number or
    // exceeds 65535.
    bool getPort(unsigned short &port) const;

public slots:
    void setPort(unsigned short port);

private:
    QLineEdit *m_lineEdit;
};

} // namespace quelt_common_qt_gui
