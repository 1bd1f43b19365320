// The free space of the storage drive.
#pragma once

// Bytes free on the storage drive; 0 when the drive cannot tell.
int GetStorageFreeSize();
