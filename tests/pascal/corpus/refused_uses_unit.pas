{ refused: 3:11 -- crt is the one unit traced; any other is refused by its name. }
program refused_uses_unit;
uses crt, sysutils;
begin
  clrscr;
  writeln(inttostr(42));
end.
