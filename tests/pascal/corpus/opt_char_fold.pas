{ optional: ord of a char is from 0 to 255, so fpc decides "ord(c[i]) < 256" and "ord(c[i]) >= 0"
  while compiling, without reading the cell; ord(c[i]) * 0 is 0. upcase is kept and computed:
  the last line stops with 201. }
program opt_char_fold;
var c: array[1..3] of char;
  i: integer;
begin
  i := 5;
  writeln(ord(c[i]) < 256, ' ', ord(c[i]) >= 0, ' ', ord(c[i]) * 0);
  writeln(ord(upcase(c[i])) * 0);
end.
