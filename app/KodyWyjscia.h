#pragma once

// What the program's exit code tells a scheduler about an unattended run.
enum KodWyjscia : int {
    KodSukces = 0,
    KodOdmowaPolaczenia = 2, // the database could not be opened or the log-in was refused
    KodBlednaAkcjaLubPlik = 3, // unknown action, no file, missing file
    KodBladPrzebiegu = 4, // the run itself failed
};
