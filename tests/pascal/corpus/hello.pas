{ Strings: a quote inside a literal, write without a line end, an empty writeln. }
program hello;
begin
  write('Hello, ');
  writeln('world!');
  writeln;
  writeln('It''s a ''quoted'' word');
  writeln('');
  write('no line end at the end')
end.
