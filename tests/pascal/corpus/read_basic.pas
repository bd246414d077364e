{ readln of one number per line; the sum of N numbers. }
program read_basic;
var n, i, x, s: integer;
begin
  readln(n);
  s := 0;
  for i := 1 to n do
  begin
    readln(x);
    s := s + x
  end;
  writeln('sum = ', s);
end.
