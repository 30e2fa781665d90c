#include "goods/ui/MenuAkcjiGrupowych.h"

#include "framework/QORPrzerwanie.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QAction>
#include <QMenu>
#include <exception>

QMenu* UtworzMenuAkcjiGrupowych(TDmQORListaTowarow& lista, QWidget* okno)
{
    auto* menu = new QMenu(okno);
    menu->setObjectName(QStringLiteral("PopMenAkcjeGrupowe"));
    const std::vector<TStanAkcjiGrupowej> stany = PodajStanyAkcjiGrupowych(lista);
    for (int a = 0; a < agLiczbaAkcji; ++a) {
        QAction* akcja = menu->addAction(lista.PodpisyAkcji[size_t(a)]);
        akcja->setObjectName(QString::fromUtf16(OpisAkcjiGrupowej(a).Nazwa));
        akcja->setVisible(stany[size_t(a)].Widoczna);
        akcja->setEnabled(stany[size_t(a)].Dostepna);
        // An error must not leave the menu's signal for the event loop, which would end the program: it shows
        // as the list window's own events show theirs, and a stop the user chose shows nothing.
        QObject::connect(akcja, &QAction::triggered, menu, [&lista, a] {
            try {
                lista.AkcjaGrupowaClick(a);
            } catch (const EQORPrzerwanie&) {
            } catch (const std::exception& blad) {
                EMException::ShowExceptionNow(blad);
            }
        });
    }
    return menu;
}

void ZarejestrujMenuAkcjiGrupowych()
{
    TDmQORListaTowarow::UstawPokazMenu(
        [](TDmQORListaTowarow& lista, TOknoWykazu& okno, const std::vector<TStanAkcjiGrupowej>&) {
            auto* wykaz = dynamic_cast<TFmQORWykazElementow*>(&okno);
            if (wykaz == nullptr)
                return;
            // One menu per window, rebuilt at every marking: the states follow the rights of that moment.
            delete wykaz->findChild<QMenu*>(QStringLiteral("PopMenAkcjeGrupowe"));
            QMenu* menu = UtworzMenuAkcjiGrupowych(lista, wykaz);
            wykaz->PodajStatBar()->ButtonByName(QStringLiteral("OK")).DoPopupMenu(menu);
        });
    TDmQORListaTowarow::UstawNacisnijPrzycisk([](TOknoWykazu& okno, const QString& przycisk) {
        if (auto* wykaz = dynamic_cast<TFmQORWykazElementow*>(&okno))
            wykaz->PodajStatBar()->ButtonByName(przycisk).DoClick();
    });
}
