#pragma once
// The list of data sets lives with the other files of the folder: mwcore and
// mwmenu check master.dat against it too.
#include "store/data_set_list.h"
