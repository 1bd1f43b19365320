// The program commands of the link family. They check their argument as
// on the calculator and then fail with "Communication Failure" (10): the
// desktop has no cable. OpenComPort38k and CloseComPort38k only set the
// 38k-port flag.
#pragma once

int Com_Send(void* holder);
int Com_Receive(void* holder);
int Com_Send38k(void* holder);
int Com_Receive38k(void* holder);
int Com_SendVar(void* holder);
int Com_GetVar(void* holder);
int Com_OpenComPort38k(void* holder);
int Com_CloseComPort38k(void* holder);

// 1 when the first six bytes of the folder name are those of "@LOCAL".
int LinkLocalFolderCheck(const char* name);
