// The numbers of the topics that Help buttons open. The topics themselves are in help/.
#pragma once

// In QVX20.HLP.
enum TDeckManagerHelp {
    hcOpenDeck = 100,
    hcImport = 110,
    hcSaveDeck = 120,
    hcPrint = 130,
    hcInventory = 200,
    hcMana = 300,
    hcExport = 400,
    hcExportFile = 410,
    hcOverview = 500,
    hcDrawEight = 600,
    hcLegality = 700,
    hcErrors = 1000,
};

// In QVXSETUP.HLP.
enum TSetupHelp {
    hcSetupInstallDirectory = 100,
    hcSetupFreeSpace = 200,
    hcSetupUninstall = 300,
    hcSetupMissingFile = 400,
    hcSetupStopped = 500,
    hcSetupSourceDirectory = 600,
    hcSetupProgramGroup = 700,
};
