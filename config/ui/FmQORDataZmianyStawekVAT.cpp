#include "config/ui/FmQORDataZmianyStawekVAT.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
const QString Sekcja = QStringLiteral("QorWyDok_FQorDZSV");
const QString KluczOkna = QStringLiteral("Okna\\DataZmianyStawekVAT");

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}
} // namespace

TFmQORDataZmianyStawekVAT::TFmQORDataZmianyStawekVAT(QWidget* owner, TDateTime wartosc, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(12, 12, 12, 12);
    uklad->setSpacing(2);
    const char* const opisy[] = {
        "Włączenie tego parametru spowoduje, że podczas wprowadzania / poprawy",
        "dokumentów o dacie wcześniejszej niż tutaj podana, dla nowych pozycji",
        "program użyje starych stawek VAT. Warunkiem poprawnego działania jest,",
        "by zmiany stawki VAT były zapisane w dokumencie Zmiany Stawek VAT",
        "i żeby ten dokument nosił datę taką, jak tutaj podana.",
    };
    QLabel** etykiety[] = {&LblOpis1, &LblOpis2, &LblOpis3, &LblOpis4, &LblOpis5};
    for (int i = 0; i < 5; ++i) {
        const QString nazwa = QStringLiteral("LblOpis%1").arg(i + 1);
        *etykiety[i] = new QLabel(Tekst(qPrintable(nazwa + QStringLiteral("Caption")), QString::fromUtf8(opisy[i])),
                                  PodajObszar());
        (*etykiety[i])->setObjectName(nazwa);
        uklad->addWidget(*etykiety[i]);
    }
    uklad->addSpacing(12);

    RbOFF = new QRadioButton(
        Tekst("RbOFFCaption", QStringLiteral("mechanizm wyłączony - program zawsze bierze aktualną stawkę towaru")),
        PodajObszar());
    RbOFF->setObjectName(QStringLiteral("RbOFF"));
    RbOFF->setChecked(true);
    RbON = new QRadioButton(Tekst("RbONCaption", QStringLiteral("włączona analiza stawek VAT przed datą")),
                            PodajObszar());
    RbON->setObjectName(QStringLiteral("RbON"));
    DtpData = new QDateEdit(PodajObszar());
    DtpData->setObjectName(QStringLiteral("DtpData"));
    DtpData->setCalendarPopup(true);
    DtpData->setDate(QDate(2011, 1, 1));
    auto* wybor = new QGridLayout();
    wybor->setHorizontalSpacing(8);
    wybor->addWidget(RbOFF, 0, 0, 1, 2);
    wybor->addWidget(RbON, 1, 0);
    wybor->addWidget(DtpData, 1, 1);
    wybor->setColumnStretch(2, 1);
    uklad->addLayout(wybor);
    for (QWidget* w : {static_cast<QWidget*>(RbOFF), static_cast<QWidget*>(RbON), static_cast<QWidget*>(DtpData)})
        PowiazZmiane(w);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Rezygnacja ze zmiany"), QKeySequence(Qt::Key_Escape));
    setWindowTitle(Tekst("Caption", QStringLiteral("Data grupowej zmiany stawek VAT")));
    PrzetlumaczPrzyciski(Sekcja, {QStringLiteral("PrevCtrl"), QStringLiteral("NextCtrl"), QStringLiteral("Enter"),
                                  QStringLiteral("CtrlEnter"), QStringLiteral("OK"), QStringLiteral("Anuluj")});

    if (wartosc.Value() < 0.1) {
        Wlaczony = false;
        Data = TDateTime::EncodeDate(2011, 1, 1);
    } else {
        Wlaczony = true;
        Data = wartosc;
    }
    resize(sizeHint());
    UstawRamkeStala();
}

bool TFmQORDataZmianyStawekVAT::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    if (kontrolka == RbOFF || kontrolka == RbON || kontrolka == DtpData) {
        if (kontrolka == RbOFF && naprzod)
            RbON->setFocus(Qt::TabFocusReason);
        else if (kontrolka == RbON && !naprzod)
            RbOFF->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
}

void TFmQORDataZmianyStawekVAT::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == RbOFF || kontrolka == RbON) {
        Wlaczony = RbON->isChecked();
        if (!AkceptacjaWszystkich)
            DostosujWszystkieKontrolki();
    } else if (kontrolka == DtpData && Wlaczony) {
        Data = TDateTime::FromQDate(DtpData->date());
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORDataZmianyStawekVAT::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == RbOFF || kontrolka == RbON) {
        RbON->setChecked(Wlaczony);
        RbOFF->setChecked(!Wlaczony);
    } else if (kontrolka == DtpData) {
        DtpData->setDate(Data.ToQDate());
        DtpData->setEnabled(Wlaczony);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORDataZmianyStawekVAT::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                               bool akcjaDozwolona)
{
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool EdytujDateZmianyStawekVAT(TDmQORWDWykazy* wykazy, TDateTime& wartosc)
{
    TFmQORDataZmianyStawekVAT okno(nullptr, wartosc, wykazy);
    okno.WczytajUstawienia(KluczOkna);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(KluczOkna);
    if (ok)
        wartosc = okno.Wlaczony && okno.Data.Value() >= 0.1 ? okno.Data : TDateTime();
    return ok;
}

void ZarejestrujDialogDatyZmianyStawekVAT()
{
    TDmQORWDWykazy::UstawDialogDatyZmianyStawekVat(
        [](TDmQORWDWykazy& wykazy, TDateTime& data) { return EdytujDateZmianyStawekVAT(&wykazy, data); });
}
