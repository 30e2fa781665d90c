#pragma once

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TQORKomplet;

// The windows of goods sets, which the window folders install at start: the set edit window and the sets
// list in choose mode. Until then neither opens and both answer as cancelled.
struct TOknaKompletow {
    // Edits the set and saves it on OK; true when closed with OK.
    std::function<bool(TQORKomplet& komplet)> EdytujKompletWOknie;
    // The sets list preselected by the name; true and the chosen name when one was chosen.
    std::function<bool(TDmQORWDWykazy* wykazy, QString& nazwa)> WybierzKompletZWykazu;

    static TOknaKompletow& Biezace();
    static void UstawEdytujKompletWOknie(std::function<bool(TQORKomplet&)> f);
    static void UstawWybierzKompletZWykazu(std::function<bool(TDmQORWDWykazy*, QString&)> f);
    static void Przywroc();
};
