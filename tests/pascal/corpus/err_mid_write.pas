{ An error in the middle of a writeln: what it wrote before the failing argument stays. }
program err_mid_write;
var a: array[1..3] of integer;
  z: integer;
begin
  z := 0;
  write('start ');
  writeln(true, a[1]:4, ' ', 'ok');
  writeln('a', 5:3, ' ', 1 div z, 'b');
end.
