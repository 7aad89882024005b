#pragma once

namespace orvan::app {

// The frame's command numbers; each is also the number of its tooltip text.
enum CommandId : int {
    kCmdStartSlideShow = 40000,
    kCmdFullScreen = 40001,
    kCmdNext = 40002,
    kCmdPrevious = 40003,
    kCmdInformation = 40004,
    kCmdSettings = 40005,
    kCmdTree = 40006,
    kCmdStopSlideShow = 40007,
    kCmdDelete = 40008,
    kCmdExif = 40009,
    kCmdRefresh = 40019,
    kCmdRename = 40073,
    kCmdMagnifier = 40081,
    kCmdInformationMode = 40124,
    kCmdTransfer = 40147,
    kCmdOverview = 40156,
    kCmdAddToTransfer = 40168,
    kCmdAddAllToTransfer = 40169,
    kCmdRemoveAllFromTransfer = 40170,
    kCmdRemoveFromTransfer = 40171,
    kCmdIndexPrints = 40181,
    kCmdRedEye = 40183,
};

} // namespace orvan::app
