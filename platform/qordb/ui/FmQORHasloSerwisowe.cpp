/*
 * A modal window asks for the current user's password, and the connection gets it through the
 * handler that Zarejestruj installs. The handler only carries the text back: it compares the
 * password with nothing.
 */
#include "platform/qordb/ui/FmQORHasloSerwisowe.h"

#include "platform/qordb/QORBazaDanych.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

TFmQORHasloSerwisowe::TFmQORHasloSerwisowe(const QString& identyfikator, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmQORHasloSerwisowe"));
    setWindowTitle(QStringLiteral("Operacja serwisowa"));
    auto* opis =
        new QLabel(QStringLiteral("Operacja serwisowa wymaga potwierdzenia hasłem użytkownika."), this);
    opis->setWordWrap(true);
    auto* uzytkownik = new QLabel(identyfikator, this);
    EdHaslo = new QLineEdit(this);
    EdHaslo->setObjectName(QStringLiteral("EdHaslo"));
    EdHaslo->setEchoMode(QLineEdit::Password);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOK"));
    przyciski->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnAnuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Użytkownik:"), uzytkownik);
    pola->addRow(QStringLiteral("Hasło:"), EdHaslo);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(opis);
    uklad->addLayout(pola);
    uklad->addWidget(przyciski);
    setMinimumWidth(360);
    EdHaslo->setFocus();
}

void TFmQORHasloSerwisowe::Zarejestruj()
{
    // The handler captures nothing, since the connection arrives as its argument, and it leaves
    // the number passed with it unused. A window is built for each request, so no password stays
    // in the field from an earlier one.
    TQORBazaDanych::UstawOknoHasla([](TQORBazaDanych& baza, int) -> std::optional<QString> {
        TFmQORHasloSerwisowe okno(baza.GetIdUzytkownika());
        if (okno.exec() != QDialog::Accepted)
            return std::nullopt;
        // OK is not tied to the field's content, so an empty field gives an optional holding an
        // empty text, which differs from the nullopt of a cancelled window.
        return okno.PodajHaslo();
    });
}

QString TFmQORHasloSerwisowe::PodajHaslo() const
{
    return EdHaslo->text();
}
