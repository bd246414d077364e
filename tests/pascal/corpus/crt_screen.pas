{ uses crt with output in a file: clrscr writes nothing, a line is broken after its 80th
  column, a line break on the 25th row scrolls ("\n" then "\r"), a lone "\r" writes nothing,
  tabs, and gotoxy, textcolor, textbackground and delay. }
program crt_screen;
uses crt;
var i, row: integer;
begin
  clrscr;
  textcolor(yellow);
  textbackground(blue);
  writeln('A table of squares');
  for i := 1 to 100 do
    write(i * i mod 10);
  writeln;
  for i := 1 to 80 do
    write('=');
  writeln;
  writeln('exactly 79 plus one':79, '|');
  write('one'#13'two'#13#10'three'#10'four'#9'tab'#9'x'#9'y');
  writeln;
  write('ab'#8'c'#7);
  writeln;
  gotoxy(10, wherey + 1);
  writeln('moved down one row, at column ', wherex);
  gotoxy(30, 2);
  writeln('moved up: nothing written');
  gotoxy(1, 40);
  writeln('outside the screen: ignored');
  for row := 1 to 30 do
  begin
    delay(10);
    writeln('row ', row, ' at ', wherey);
  end;
  textcolor(lightgray);
  clrscr;
  writeln('cleared, now at row ', wherey);
  for i := 1 to 170 do
    write(chr(ord('a') + i mod 26));
  writeln;
end.
