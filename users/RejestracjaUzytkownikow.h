#pragma once

// Installs what the users' folder gives the folders below it: the users of a shop and its supervisors
// chosen in the user list, and the configuration module's users' clipboard.
void ZarejestrujUslugiUzytkownikow();
