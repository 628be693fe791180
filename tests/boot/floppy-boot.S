# Boot sector of the test floppy: prints a marker on COM1 and halts, so a
# boot through MEMDISK shows on the serial log.
        .code16
        .text
        .globl _start
_start:
        cli
        xorw    %ax, %ax
        movw    %ax, %ds
        movw    %ax, %ss
        movw    $0x7c00, %sp
        cld
        movw    $message, %si
next:
        lodsb
        testb   %al, %al
        jz      halt
        movb    %al, %bl
        movw    $0x3fd, %dx
wait:
        inb     %dx, %al
        testb   $0x20, %al          # transmitter holding register empty
        jz      wait
        movw    $0x3f8, %dx
        movb    %bl, %al
        outb    %al, %dx
        jmp     next
halt:
        hlt
        jmp     halt

message:
        .asciz  "\r\nLODESTRAP-FLOPPY-OK\r\n"

        .org    510
        .byte   0x55, 0xaa
