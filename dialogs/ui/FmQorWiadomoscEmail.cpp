#include "dialogs/ui/FmQorWiadomoscEmail.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstWiadomosci(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FmQorWEm"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
} // namespace

TFmQorWiadomoscEmail::TFmQorWiadomoscEmail(QWidget* owner, TWiadomoscEmail& wiadomosc)
    : TFmQORWDDlgBase(owner), Wiadomosc(wiadomosc)
{
    setObjectName(u"FmQorWiadomoscEmail"_s);
    setWindowTitle(TekstWiadomosci("Caption", "Mail"));
    resize(560, 520);
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(10, 8, 10, 8);
    uklad->setColumnStretch(1, 1);
    auto etykieta = [this](const char* id, const char* tekst) {
        return new QLabel(TekstWiadomosci(id, tekst), PodajObszar());
    };
    LblNadawca = new QLabel(PodajObszar());
    LblNadawca->setObjectName(u"LblNadawca"_s);
    LblOdbiorca = new QLabel(PodajObszar());
    LblOdbiorca->setObjectName(u"LblOdbiorca"_s);
    LblOdbiorca->setWordWrap(true);
    EdTemat = new QLineEdit(PodajObszar());
    EdTemat->setObjectName(u"EdTemat"_s);
    MTresc = new QPlainTextEdit(PodajObszar());
    MTresc->setObjectName(u"MTresc"_s);
    FLBZalaczniki = new QListWidget(PodajObszar());
    FLBZalaczniki->setObjectName(u"FLBZalaczniki"_s);
    FLBZalaczniki->setSelectionMode(QAbstractItemView::NoSelection);
    uklad->addWidget(etykieta("Label1Caption", "Nadawca:"), 0, 0);
    uklad->addWidget(LblNadawca, 0, 1);
    uklad->addWidget(etykieta("Label2Caption", "Odbiorca:"), 1, 0);
    uklad->addWidget(LblOdbiorca, 1, 1);
    auto* lblTemat = etykieta("Label3Caption", "Temat:");
    lblTemat->setBuddy(EdTemat);
    uklad->addWidget(lblTemat, 2, 0);
    uklad->addWidget(EdTemat, 2, 1);
    auto* lblTresc = etykieta("Label4Caption", "Treść:");
    lblTresc->setBuddy(MTresc);
    uklad->addWidget(lblTresc, 3, 0, 1, 2);
    uklad->addWidget(MTresc, 4, 0, 1, 2);
    uklad->addWidget(etykieta("Label5Caption", "Załączniki:"), 5, 0, 1, 2);
    uklad->addWidget(FLBZalaczniki, 6, 0, 1, 2);
    uklad->setRowStretch(4, 2);
    uklad->setRowStretch(6, 1);
    StatBar->AddButton(u"OK"_s, TekstWiadomosci("StatBarButtons1Text_00005", "Wyślij"),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstWiadomosci("StatBarButtons1Text_00006", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorWEm"_s, PrzyciskiPol());
    WypelnijKontrolki();
}

void TFmQorWiadomoscEmail::WypelnijKontrolki()
{
    LblOdbiorca->setText(Wiadomosc.Odbiorcy);
    LblNadawca->setText(Wiadomosc.Nadawca);
    EdTemat->setText(Wiadomosc.Temat);
    MTresc->setPlainText(Wiadomosc.Tresc);
    FLBZalaczniki->clear();
    const QIcon plik = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& z : Wiadomosc.Zalaczniki)
        FLBZalaczniki->addItem(new QListWidgetItem(plik, z));
}

void TFmQorWiadomoscEmail::PrzepiszDoWiadomosci()
{
    Wiadomosc.Temat = EdTemat->text();
    Wiadomosc.Tresc = MTresc->toPlainText();
}

bool TFmQorWiadomoscEmail::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                          bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        PrzepiszDoWiadomosci();
        if (Wiadomosc.Temat.isEmpty())
            TxTools::MsgBox(TekstWiadomosci("TFmQorWiObsluzPrstr", "Temat wiadomości nie został ustawiony"),
                            TekstWiadomosci("zPrTxToolsMsgBoxstrc_str", "Uwaga"),
                            TxTools::mbOK | TxTools::mbIconInformation);
        else if (Wiadomosc.Tresc.isEmpty())
            TxTools::MsgBox(
                TekstWiadomosci("TFmQorWiObsluzPrstr_00001", "Treść wiadomości nie została ustawiona"),
                TekstWiadomosci("zPrTxToolsMsgBoxstrc_str_00001", "Uwaga"),
                TxTools::mbOK | TxTools::mbIconInformation);
        else
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQorWiadomoscEmail::EdytujWiadomosc(TWiadomoscEmail& wiadomosc)
{
    const QString klucz = u"Okna\\WiadomoscEmail"_s;
    auto okno = std::make_unique<TFmQorWiadomoscEmail>(nullptr, wiadomosc);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    return ok;
}
