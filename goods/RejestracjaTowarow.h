#pragma once

// What the goods area lends the folders below it and its own lists' seams that need no window: the
// configuration's goods dictionaries, the shop's special locks from head office's commands and the service
// password of group operations, which the connection asks. The program's start-up calls it once.
void ZarejestrujUslugiTowarow();
