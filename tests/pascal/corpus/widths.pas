{ Field widths: right-aligned, wider text is not cut, widths from expressions. }
program widths;
var i, w: integer;
begin
  writeln(5:4, '|', -12:4, '|', 123456:3, '|', 0:1, '|', 7:0, '|');
  writeln('ab':5, '|', 'abc':2, '|', '':3, '|');
  writeln(true:5, '|', false:2, '|');
  w := 6;
  for i := 1 to 3 do
    writeln(i:w, i * 100:w - i, '|');
  write(1:3); write(22:3); writeln(333:3);
  writeln(2147483647:12, -2147483647 - 1:12);
end.
