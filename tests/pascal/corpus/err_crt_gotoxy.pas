{ gotoxy's coordinates are bytes from 1: 0 fails the range check, 201 on its line. }
program err_crt_gotoxy;
uses crt;
var x: integer;
begin
  for x := 3 downto 0 do
  begin
    gotoxy(x, 1);
    write(x)
  end;
  writeln
end.
