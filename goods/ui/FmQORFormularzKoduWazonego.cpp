/*
 * Moves the settings of one weighed-code format between the fields and the TDmQORKodWazony record.
 * DostosujKontrolke copies record to field and AkceptujKontrolke copies field to record, and both
 * end in the base class. An accepted change to a field that shapes the code also redraws the
 * read-only template from the record's mask, and ObsluzPrzycisk later counts characters in that
 * template when OK is pressed. The combo boxes store by index, so the order of their entries is
 * part of the data, and the unit combo must stay in step with FJednostki.
 */
#include "goods/ui/FmQORFormularzKoduWazonego.h"

#include "framework/ui/LiczbaZPola.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

TFmQORFormularzKoduWazonego::TFmQORFormularzKoduWazonego(QWidget* owner, TDmQORKodWazony* kod)
    : TFmQORFormularzSlownika(owner, kod, u"QorWyDok_FQorFmKW"_s, u"KodWazony"_s), FKod(kod)
{
    setObjectName(u"FmQORFormularzKoduWazonego"_s);
    const int x = 56, p = 250, w = 170;
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), x, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", p, 8, w, 23);
    EdNazwa->setMaxLength(40);
    Etykieta("LblPrefix", Tekst(u"LblPrefiCaption"_s, u"Przedrostek (21..29):"_s), x, 42);
    EdPrefix = Kontrolka<QLineEdit>("EdPrefix", p, 38, 40, 23);
    EdPrefix->setMaxLength(2);
    Etykieta("LblCzescStala", Tekst(u"LblCzescCaption"_s, u"Długość części stałej:"_s), x, 74);
    TbCzescStala = new QSlider(Qt::Horizontal, PodajObszar());
    TbCzescStala->setObjectName(u"TbCzescStala"_s);
    TbCzescStala->setGeometry(p, 68, w, 24);
    TbCzescStala->setRange(1, 8);
    TbCzescStala->setPageStep(1);
    TbCzescStala->setTickPosition(QSlider::TicksBelow);
    // The filter lets eventFilter see key presses before the slider does; without it Up and Down
    // would change the value.
    TbCzescStala->installEventFilter(this);
    // This signal also fires when code calls setValue, which is why DostosujKontrolke blocks it
    // while showing the record.
    connect(TbCzescStala, &QSlider::valueChanged, this, [this] { ZmianaKontrolki(TbCzescStala); });
    for (int i = 1; i <= 8; ++i) {
        auto* cyfra = new QLabel(QString::number(i), PodajObszar());
        cyfra->setObjectName(u"Lbl%1"_s.arg(i));
        // Seven equal gaps share w - 14 = 156 pixels, starting 4 pixels inside the slider: digit 1
        // lands at 254, digit 2 at 254 + 156 / 7 = 276 and digit 8 at 410.
        cyfra->move(p + 4 + (i - 1) * (w - 14) / 7, 92);
    }
    // Each line of the text becomes one entry. AkceptujKontrolke works from the index, so a
    // translated text must keep the number and order of its lines.
    auto lista = [this](const char* nazwa, int gora, const QString& wpisy) {
        auto* c = Kontrolka<QComboBox>(nazwa, 250, gora, 170, 23);
        c->addItems(wpisy.split(u'\n'));
        return c;
    };
    Etykieta("LblGrupa", Tekst(u"LblGrupaCaption"_s, u"Identyfikator podgrupy PLU:"_s), x, 116);
    CbGrupa = lista("CbGrupa", 112, Tekst(u"CbGrupaItems"_s, u"brak\n1 cyfra\n2 cyfry"_s));
    Etykieta("LblDodatkowaKontrola", Tekst(u"LblDodatCaption"_s, u"Dodatkowa cyfra kontrolna*:"_s), x, 146);
    CbDodatkowaKontrola =
        lista("CbDodatkowaKontrola", 142, Tekst(u"CbDodatkItems"_s, u"brak\nw środku kodu"_s));
    Etykieta("LblCzescStala2",
             Tekst(u"LblCzescCaption_00001"_s, u"*) cyfry kontrolne wchodzą w skład części zmiennej kodu"_s),
             x, 172);
    Etykieta("LblWartoscWKodzie", Tekst(u"LblWartoCaption"_s, u"Część zmienna zawiera:"_s), x, 200);
    CbWartoscWKodzie =
        lista("CbWartoscWKodzie", 196, Tekst(u"CbWartosItems"_s, u"ilość lub wagę towaru\nwartość towaru"_s));
    Etykieta("LblPrecyzja", Tekst(u"LblPrecyCaption"_s, u"Precyzja części zmiennej:"_s), x, 230);
    // The index is stored as the precision and equals the number of decimal places shown: entry 2
    // is 0.01.
    CbPrecyzja = lista("CbPrecyzja", 226, u"1\n0.1\n0.01\n0.001"_s);
    Etykieta("LblFormat", Tekst(u"LblFormaCaption"_s, u"Format:"_s), x, 260);
    MEdFormat = new QLineEdit(PodajObszar());
    MEdFormat->setObjectName(u"MEdFormat"_s);
    MEdFormat->setGeometry(p, 256, w, 23);
    MEdFormat->setReadOnly(true);
    MEdFormat->setEnabled(false);
    MEdFormat->setFocusPolicy(Qt::NoFocus);
    MEdFormat->setFont(QFont(u"Courier New"_s));
    QPalette podpowiedz = MEdFormat->palette();
    podpowiedz.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    podpowiedz.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::ToolTipBase));
    MEdFormat->setPalette(podpowiedz);
    Etykieta("LblJednostka", Tekst(u"LblJednoCaption"_s, u"Jednostka:"_s), x, 290);
    CbJednostka = Kontrolka<QComboBox>("CbJednostka", p, 286, w, 23);
    resize(430, 321 + PodajStatBar()->height());

    // The order is set before loading because the combo is filled by list position. Sorting the
    // combo on its own would make the index point at another unit.
    FJednostki = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, Wykazy);
    FJednostki->UstawPoleSortowania(u"Nazwa"_s);
    FJednostki->UstawKierunekSortowania(true);
    FJednostki->Wczytaj();
    for (int i = 0; i < FJednostki->PodajIlosc(); ++i) {
        FJednostki->UstawPozycje(i);
        CbJednostka->addItem(FJednostki->PodajNazwe());
    }
}

TFmQORFormularzKoduWazonego::~TFmQORFormularzKoduWazonego() = default;

bool TFmQORFormularzKoduWazonego::CzyMoznaZapisac()
{
    return RegulySlownikow::MaPrawo(Wykazy, 1);
}

void TFmQORFormularzKoduWazonego::DostosujFormularz()
{
    UstawTytul(u"Nowy format kodu ważonego"_s, u"Format kodu ważonego ["_s);
}

// Entry i needs a constant part longer than i: with a length of 2 the one-digit entry is enabled
// and the two-digit one is greyed. The loop starts at 1, so the entry for no subgroup stays
// selectable. The selection itself comes from the record, whether or not its entry is greyed.
void TFmQORFormularzKoduWazonego::PokazGrupy()
{
    // Subgroup entries that the constant part cannot hold are greyed.
    if (auto* model = qobject_cast<QStandardItemModel*>(CbGrupa->model()))
        for (int i = 1; i < model->rowCount(); ++i)
            model->item(i)->setEnabled(FKod->PodajCzescStala() > i);
    CbGrupa->setCurrentIndex(FKod->PodajDlugoscPodgrupy());
}

void TFmQORFormularzKoduWazonego::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        // Stays true for the fields that affect the mask; the name, the unit and controls not
        // listed here clear it.
        bool wzor = true;
        if (kontrolka == EdNazwa) {
            FKod->UstawNazwe(EdNazwa->text().trimmed());
            wzor = false;
        } else if (kontrolka == EdPrefix) {
            // A text that gives no number, or a negative one, leaves the stored prefix as it was.
            if (const std::optional<int> prefix = CalkowitaZPola(EdPrefix->text()); prefix && *prefix >= 0)
                FKod->UstawPrefix(*prefix);
        } else if (kontrolka == TbCzescStala) {
            FKod->UstawCzescStala(TbCzescStala->value());
            // PokazGrupy derives the enabled entries from the constant part, so the combo is
            // redone after the record has the new length.
            DostosujKontrolke(CbGrupa);
        } else if (kontrolka == CbGrupa) {
            // A combo with no selection reports -1, which is stored as 0, no subgroup.
            FKod->UstawDlugoscPodgrupy(std::max(CbGrupa->currentIndex(), 0));
        } else if (kontrolka == CbDodatkowaKontrola) {
            FKod->UstawDodatkowaKontrole(CbDodatkowaKontrola->currentIndex() != 0);
        } else if (kontrolka == CbWartoscWKodzie) {
            FKod->UstawWartoscWKodzie(CbWartoscWKodzie->currentIndex() != 0);
        } else if (kontrolka == CbPrecyzja) {
            FKod->UstawPrecyzje(std::max(CbPrecyzja->currentIndex(), 0));
        } else if (kontrolka == CbJednostka) {
            // The combo was filled in list order, so its index is also the position of the chosen
            // unit in FJednostki, from which the id is read.
            FJednostki->UstawPozycje(CbJednostka->currentIndex());
            FKod->UstawJMId(FJednostki->PodajId());
            wzor = false;
        } else {
            wzor = false;
        }
        // Runs after the setters above, since the template text is built from what the record
        // holds now.
        if (wzor)
            DostosujKontrolke(MEdFormat);
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzKoduWazonego::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FKod->PodajNazwe());
    } else if (kontrolka == EdPrefix) {
        EdPrefix->setText(QString::number(FKod->PodajPrefix()));
    } else if (kontrolka == TbCzescStala) {
        // Without the blocker, showing the stored value would reach ZmianaKontrolki as if the
        // operator had moved the slider.
        const QSignalBlocker cisza(TbCzescStala);
        TbCzescStala->setValue(FKod->PodajCzescStala());
    } else if (kontrolka == CbGrupa) {
        PokazGrupy();
    } else if (kontrolka == CbDodatkowaKontrola) {
        CbDodatkowaKontrola->setCurrentIndex(FKod->CzyDodatkowaKontrola() ? 1 : 0);
    } else if (kontrolka == CbWartoscWKodzie) {
        CbWartoscWKodzie->setCurrentIndex(FKod->CzyWartoscWKodzie() ? 1 : 0);
    } else if (kontrolka == CbPrecyzja) {
        CbPrecyzja->setCurrentIndex(FKod->PodajPrecyzje());
    } else if (kontrolka == MEdFormat) {
        MEdFormat->setText(FKod->PodajMaske());
    } else if (kontrolka == CbJednostka) {
        // The record keeps the unit's id, so the list is searched for its position; a unit that is
        // not found leaves the combo without a selection.
        CbJednostka->setCurrentIndex(
            FJednostki->ZnajdzElement(FKod->PodajJMId(), -1) ? FJednostki->PodajPozycje() : -1);
    }
    // Only controls lying directly on the form area follow the user's right. The template is left
    // out because it has to stay disabled even for those who may edit.
    if (kontrolka != MEdFormat && kontrolka != nullptr && kontrolka->parentWidget() == PodajObszar())
        kontrolka->setEnabled(CzyMoznaZapisac());
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}

bool TFmQORFormularzKoduWazonego::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                 bool akcjaDozwolona)
{
    // The message only informs and its result is not read, so the base class handles OK either
    // way. Each question mark in the template is one character of the variable part: 4 or 5 pass
    // silently, while 6 brings up the message with that number.
    if (przycisk->HasName(u"OK"_s) && akcjaDozwolona && CzyMoznaZapisac() &&
        CbDodatkowaKontrola->currentIndex() == 1) {
        const auto zmienne = MEdFormat->text().count(u'?');
        if (zmienne != 4 && zmienne != 5)
            TxTools::MsgBox(
                Tekst(u"TFmQORFoObsluzPrstr_00003"_s, u"Dla zdefiniowanych ustawień z włączoną dodatkową "
                                                      u"cyfrą kontrolną w środku kodu gdzie ilość "
                                                      u"znaków części zmiennej wynosi: "_s) +
                    QString::number(zmienne) +
                    Tekst(u"TFmQORFoObsluzPrstr_00004"_s,
                          u", dodatkowa cyfra kontrolna nie jest wyliczana. Etykiety kodów ważonych "
                          u"drukowane z "
                          u"pozycji dokumentów zostaną wydrukowane zgodnie z ustawieniem parametru "_s) +
                    u"\"Kody ważone na etykietach\""_s +
                    Tekst(u"TFmQORFoObsluzPrstr_00005"_s, u" bez zawartej masy w kodzie."_s),
                Tekst(u"zPrTxToolsMsgBoxstrc_str_00001"_s, u"Uwaga"_s), 64);
    }
    return TFmQORFormularzSlownika::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORFormularzKoduWazonego::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Up and Down on the track bar only move between fields.
    if (obiekt == TbCzescStala && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Returning true consumes the key, so the slider never receives it; other keys go on to
        // the base filter.
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down)
            return true;
    }
    return TFmQORFormularzSlownika::eventFilter(obiekt, zdarzenie);
}
